/*
 * Finds a persistent node's receiver by name and sends it a copy of the answer as it stands now.
 */
#include "engine/services/referrer_plugin.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

void ReferrerPlugin::getReferrer(const std::string& nodeName, const std::string& method) {
  auto& receiver = Ref(Scenes::PersistentRoot().FindNode(nodeName))->Get<MessageReceiver>();
  if (answer) receiver.After(0, [&receiver, method, message = *answer] { receiver.Receive(method, message); });
}
