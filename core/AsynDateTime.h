#pragma once
// The world-time ticker: reads the date of a web response once, keeps its difference to the
// device clock and raises OnTick with the corrected time once per real second. Without a
// successful read there are no ticks and Now is the device's time.
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/Web.h"

#include <memory>

class AsynDateTime : public engine::Component {
public:
    using OnTickEvent = engine::Event<engine::DateTime>;

    OnTickEvent OnTick;
    engine::RoutineHandle mISycnWorldDateTime;
    bool syncTimeSuccess = false;
    engine::DateTime now;
    float lastTickTime = 0;
    // Web time (UTC) minus the device's UTC time; zero until synchronised.
    engine::TimeSpan diffTime;

    // The existing ticker, else one found in the scene, else a new persistent "[AsynDateTime]".
    static AsynDateTime* Instance();
    // The ticker when one exists, without creating it.
    static AsynDateTime* Existing() { return mInstance.Get(); }
    // Device UTC time plus the offset of the last synchronisation (the web server's UTC time once
    // synchronised). Always UTC, so countdowns against UTC targets are right before and after.
    static engine::DateTime Now();

    // Unless already synchronised, (re)starts the synchronisation.
    void AsynInternetTime();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine SycnWorldDateTime();
    bool duplicate = false;
    std::shared_ptr<engine::WebOperation> request_; // the synchronisation's request while it runs
    static inline engine::Ref<AsynDateTime> mInstance;
    static inline engine::StaticReset statics_{mInstance};
};
