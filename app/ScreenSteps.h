#pragma once
// Scenario steps that read what the screens show:
//   {"expectText": "Canvas/Title", "text": "Level 1"}   {"expectText": "Canvas/Title", "key": "btn_start"}
//   {"expectSprite": "Canvas/Level1/Star1", "sprite": "icon_star"}
//   {"language": "Japanese"}                              (switches the game's language, as the settings do)
//   {"expectGlyphs": true}        every visible text has a glyph for each of its characters
//   {"expectColourful": "shots/home.png", "colours": 200}  the picture holds at least that many colours
namespace app {

void RegisterScreenSteps();

} // namespace app
