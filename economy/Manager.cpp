#include "economy/Manager.h"

#include "core/MissingOwner.h"

Manager* Manager::Find() {
    MissingOwner::Called("the event screen", "Manager::Find");
    return nullptr;
}
