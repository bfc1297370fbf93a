#include "devtools/QXDebugHotkey.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

NR_COMPONENT(QXDebugHotkey) { type.Field("txtError", &QXDebugHotkey::txtError); }

void QXDebugHotkey::OnCreate() { instance = this; }

void QXDebugHotkey::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}
