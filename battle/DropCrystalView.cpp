/*
 * Starts the crystal's animation through its "Run" trigger; without an animator nothing happens.
 */
#include "battle/DropCrystalView.h"

#include "engine/Registry.h"
#include "engine/anim/Animator.h"

NR_COMPONENT(DropCrystalView) { type.Field("anim", &DropCrystalView::anim); }

void DropCrystalView::Show() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Run");
}
