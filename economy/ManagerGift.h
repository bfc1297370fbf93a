#pragma once
// The gift screen: shows a server award (its title, the first three entries of its list, and its
// two special items) and grants it when it opens, once.
#include "core/SingletonPopup.h"

#include "engine/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

struct indexset1 {
    int index = 0;
    int data = 0;
};

// A row of the first table: the icon of an award-list item (row id - 1).
struct InforSet1 {
    std::string _sprite;
};
// A special item of the second set: its frame and picture, its name, and the value stored under
// its key (never lowering what the key holds).
struct InforSet2 {
    std::string _sprite_boder;
    std::string _sprite_Ìnor;
    std::string name;
    std::string nameindex;
    int index = 0;
};
// A special item of the third set: its picture and name, and the key set to 1.
struct InforSet3 {
    std::string _sprite;
    std::string name;
    std::string nameindex;
};

class ManagerGift : public LumoraAPI::SingletonPopup<ManagerGift> {
public:
    std::array<indexset1, 3> indexset1s;
    int indexset2 = 0, indexset3 = 0;
    std::vector<InforSet2> _set2;
    std::vector<InforSet3> _set3;
    std::vector<InforSet1> _set1;
    engine::Ref<engine::Text> Tit;
    std::vector<engine::Ref<engine::Text>> data1;
    std::vector<engine::Ref<engine::Image>> sprite1;
    engine::Ref<engine::Image> khung, nhan;
    engine::Ref<engine::Text> Ten;
    engine::Ref<engine::Image> anh;
    engine::Ref<engine::Text> Ten_set3;
    engine::Ref<engine::Button> btnOk;

    static void Show();
    // A row's name: a text key, or a name shown as it stands.
    static std::string NameText(const std::string& name);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};

// Reads the award's three texts into its records (nothing calls it).
class ShowAward : public engine::Component {
public:
    std::string a, b, c;
    bool set1Read = false, set2Read = false, set3Read = false;
    void CheckSet1();
    void CheckSet2();
    void CheckSet3();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
