#pragma once
// The nickname popup: the name the online features show for the player, or the social sign-in in
// its place. A name needs at least four visible characters (spaces and marks that take no room do
// not count) and is cut to MAX_CHARACTERS characters. Each confirmed name also gives the player a
// new random local id ("currentID"); it becomes the player's id only while no social sign-in has
// given one, so it never replaces the network id that finds the player's own rows and pictures.
#include "core/SingletonPopup.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

class UIInputName : public LumoraAPI::SingletonPopup<UIInputName> {
public:
    static constexpr int MIN_VISIBLE = 4;
    static constexpr int MAX_CHARACTERS = 16;
    static constexpr int ID_LENGTH = 10;
    static constexpr const char* PREF_NAME = "NameUser";
    static constexpr const char* PREF_ID = "currentID";

    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnFacebook;
    engine::Ref<engine::InputField> inputName;
    engine::Ref<engine::Text> txtError;

    static void Show();
    void ClickOk();
    void ShowFacebook();
    // Shows the reason under the input when the name is refused.
    bool CheckInputName(const std::string& strName);
    // The text key of the reason a name is refused; null for a good name.
    static const char* NameProblem(const std::string& strName);
    // length characters of the id alphabet, from the game's seeded generator.
    static std::string RandomString(int length);

    // Characters that show: not spaces, not controls, not marks that sit on the one before.
    static int VisibleCharacters(const std::string& utf8);
    // The first count characters (never half of one).
    static std::string FirstCharacters(const std::string& utf8, int count);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};
