#pragma once
// The daily quests' screen (with the daily tasks) and the login calendar.
#include "tools/screengen/UiJson.h"

namespace screengen {

// The quest screen's two tabs: the daily quests with their milestones and the daily tasks, and the
// achievements. "DailyTask" opens it on the daily quests, "Achivement" on the achievements.
J QuestScreen(const char* scene, bool achievementsFirst);
// The 28-day login calendar popup.
J CalendarPopup();
// The older seven-day gift popup.
J WeekGiftPopup();

} // namespace screengen
