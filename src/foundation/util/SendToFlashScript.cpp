/*
 * Gives its game object the fixed name "SendToFlashScript" on start.
 */
#include "foundation/util/SendToFlashScript.h"

#include "engine/core/GameObject.h"

void SendToFlashScript::Start() { gameObject()->SetName("SendToFlashScript"); }
