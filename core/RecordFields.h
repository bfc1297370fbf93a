#pragma once
// A record's wire form named once: its fields (key and member) in the order they travel. Writing
// puts every field into a JSON object in that order; reading hands each key and member to the
// reader of the record's source, which knows how an absent or odd value reads there (a board row
// takes a broken number as 0, a peer's record refuses it). Enumerations travel as their numbers.
//
//     static const auto fields = RecordFields<Row, std::string, int>().Field("n", &Row::name).Field("s", &Row::score);
//
// The kinds after the record are the member types its fields have; the reader takes each of them.
#include "engine/DataCheck.h"

#include <type_traits>
#include <variant>
#include <vector>

template <class Record, class... Kinds> class RecordFields {
public:
    // Read only: the other side keeps the value, this one only learns it.
    enum class Way { Both, ReadOnly };

    template <class M> RecordFields& Field(const char* key, M Record::*member, Way way = Way::Both) {
        fields_.push_back({key, member, way});
        return *this;
    }

    void WriteTo(const Record& record, engine::Json& out) const {
        for (const Entry& f : fields_) {
            if (f.way == Way::ReadOnly) continue;
            std::visit(
                [&](auto member) {
                    const auto& value = record.*member;
                    if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>) out[f.key] = static_cast<int>(value);
                    else out[f.key] = value;
                },
                f.member);
        }
    }

    engine::Json Write(const Record& record) const {
        engine::Json out = engine::Json::object();
        WriteTo(record, out);
        return out;
    }

    // read(row, key, value) sets value from row's key, field by field in order; whatever it
    // throws leaves the record half read, so a caller that refuses catches around a fresh record.
    template <class Reader> void Read(const engine::Json& row, Record& record, Reader&& read) const {
        for (const Entry& f : fields_)
            std::visit(
                [&](auto member) {
                    auto& value = record.*member;
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_enum_v<T>) {
                        int number = static_cast<int>(value);
                        read(row, f.key, number);
                        value = static_cast<T>(number);
                    } else {
                        read(row, f.key, value);
                    }
                },
                f.member);
    }

private:
    struct Entry {
        const char* key;
        std::variant<Kinds Record::*...> member;
        Way way;
    };
    std::vector<Entry> fields_;
};
