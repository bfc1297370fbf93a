#include "state/gamstate.h"

#include "state/Context.h"

#include "engine/Prefs.h"

using engine::Prefs;

void gamstate::getdata() {
#define READ_TEXT(p, k, d) p = Prefs::GetString(k, d);
#define READ_INT(p, k) p = Prefs::GetInt(k, 0);
#define READ_NONE(p)
    GAMSTATE_PROPERTIES(READ_TEXT, READ_INT, READ_NONE)
#undef READ_TEXT
#undef READ_INT
#undef READ_NONE
    // The switch reads like the preference (1 = on); an absent key means on, as for the sound
    // manager (the catalogue's own default of 0 is not the player's choice).
    Context::musicSetting = (Prefs::HasKey("Music") && Music == 0) ? 0 : 1;
}

void gamstate::setdata() const {
#define WRITE_TEXT(p, k, d) Prefs::SetString(k, p);
#define WRITE_INT(p, k) Prefs::SetInt(k, p);
#define WRITE_NONE(p)
    GAMSTATE_PROPERTIES(WRITE_TEXT, WRITE_INT, WRITE_NONE)
#undef WRITE_TEXT
#undef WRITE_INT
#undef WRITE_NONE
}

nlohmann::ordered_json gamstate::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
#define JSON_TEXT(p, k, d) out[#p] = p;
#define JSON_INT(p, k) out[#p] = p;
#define JSON_NONE(p) out[#p] = p;
    GAMSTATE_PROPERTIES(JSON_TEXT, JSON_INT, JSON_NONE)
#undef JSON_TEXT
#undef JSON_INT
#undef JSON_NONE
    return out;
}

std::string gamstate::GetJson() const { return ToJson().dump(); }
