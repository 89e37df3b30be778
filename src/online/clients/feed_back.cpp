/*
 * Sends one feedback entry with neither a success nor a failure handler, so the caller is not told
 * how the request ended.
 */
#include "online/clients/feed_back.h"

#include "data/save_data.h"
#include "engine/device/device.h"
#include "online/request/json_controller.h"
#include "online/request/url.h"

namespace QL {

void FeedBackManager::Send(int type, const std::string& comment) {
  JsonController<JsonBase>(Url::FeedBack("Send"), {}, {},
                           {{"generate_id", SaveData::GenerateId.Get()},
                            {"type", type},
                            {"comment", comment},
                            {"app_ver", Device::AppVersion()}});
}

}  // namespace QL
