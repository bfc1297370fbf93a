/*
 * Copies the main camera's rotation on each update; without a main camera the rotation stays as it
 * was.
 */
#include "battle/BillBoard.h"

#include "engine/Camera.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

NR_COMPONENT(BillBoard) {}

void BillBoard::Update() {
    if (engine::Camera* cam = engine::Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}
