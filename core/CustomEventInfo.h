#pragma once
// A purchase copied to the game's event server: {"event_name":...,"value":...,"price":...}.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

struct CustomEventInfo {
    std::optional<std::string> event_name;
    std::optional<std::string> value;
    std::optional<std::string> price;

    // Compact JSON, members in this order, a missing text as null.
    std::string ToJson() const {
        nlohmann::ordered_json j;
        j["event_name"] = event_name ? nlohmann::ordered_json(*event_name) : nlohmann::ordered_json(nullptr);
        j["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
        j["price"] = price ? nlohmann::ordered_json(*price) : nlohmann::ordered_json(nullptr);
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};
