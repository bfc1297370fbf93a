#pragma once
// The daily quests' screen (with the daily tasks) and the login calendar.
#include "tools/screengen/UiJson.h"

namespace screengen {

// The scene "DailyTask": the quest screen's two tabs, the daily quests with their milestones and
// the daily tasks.
J QuestScreen();
// The 28-day login calendar popup.
J CalendarPopup();

} // namespace screengen
