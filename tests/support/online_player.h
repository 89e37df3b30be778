#pragma once

#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "support/test_server.h"

/// A registered player, past the tutorial, who has had today's bonus, playing against a test server of its own.
class OnlinePlayer : public testing::Test {
 protected:
  OnlinePlayer() {
    SaveData::GenerateId = "me";
    SaveData::TutorialPlay = 1;
    SaveData::AppRateFlg = 1;
    SaveData::LoginBonusGetDate = "2026-01-15 01:00:00";
  }

  static DriverOptions Against(const TestServer& server) {
    DriverOptions options;
    options.server = server.Url();
    return options;
  }

  TestServer server;
  Driver driver{Against(server)};
};
