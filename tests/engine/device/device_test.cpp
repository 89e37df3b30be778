/*
 * Checks small pieces at the border to the system: reading dates, naming languages, opening links
 * and escaping form fields.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/date_time.h"
#include "engine/net/uri.h"

TEST(DateTime, ReadsTheUsualFormsAndNothingImpossible) {
  const struct {
    std::string text, read;
  } cases[] = {
      {"2026-01-15 09:00:07", "2026-01-15 09:00:07"},
      {"2026/1/5 9:03", "2026-01-05 09:03:00"},
      {"2024-02-29", "2024-02-29 00:00:00"},
      {"1969-12-31T23:59:59.750+09:00", "1969-12-31 23:59:59"},
      {"1/15/2026 12:30:00 AM", "2026-01-15 00:30:00"},
      {"1/15/2026 1:30:00 PM", "2026-01-15 13:30:00"},
      {"9999-12-31 23:59:59", "9999-12-31 23:59:59"},
      {"2026-02-29", "none"},
      {"2026-01-15 24:00:00", "none"},
      {"0000-01-01", "none"},
      {"2026-01-15 soon", "none"},
      {"", "none"},
      {"2026-01-15 09:00:00." + std::string(1000000, '1'), "none"},
  };
  for (const auto& [text, read] : cases) {
    const auto parsed = DateTime::Parse(text);
    EXPECT_EQ(parsed ? parsed->ToString() : "none", read) << text.substr(0, 40);
  }
  const DateTime late(2025, 12, 31, 23);
  // A day later is January 1 at 23:00, whose date is midnight, one hour after the start.
  EXPECT_EQ(late.AddDays(1).Date() - late, 3600);
}

TEST(Device, NamesTheLanguageOfALocale) {
  // The region decides between the two Chinese scripts. The code is compared as a whole, so "jam"
  // isn't taken for "ja".
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP", "Japanese"},           {"en", "English"}, {"zh_CN", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"}, {"zh", "Chinese"}, {"jam", "Unknown"},
  };
  for (const auto& [locale, name] : cases) {
    Device::SetLocale(locale);
    EXPECT_EQ(Device::SystemLanguage(), name);
  }
}

TEST(Device, OpensOnlyWebAndMailLinks) {
  static std::vector<std::string> opened;
  Device::SetUrlOpener([](const std::string& url) { opened.push_back(url); });
  // The scheme may be in capitals and the link is passed on unchanged, but a space or line break
  // around it is enough to refuse it.
  for (const char* url : {"file:///etc/passwd", "HTTPS://example.com/", "--help", "", "javascript:1",
                          "mailto:a@example.com", "http://example.com/\n", " http://example.com/"}) {
    Device::OpenUrl(url);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"HTTPS://example.com/", "mailto:a@example.com"}));
}

TEST(Uri, EscapesEverythingThatCouldEndAField) {
  EXPECT_EQ(Uri::Encode({{"a b", "1&2=3+é~"}, {"empty", ""}}), "a%20b=1%262%3D3%2B%C3%A9~&empty=");
  // A plus sign stays a plus sign, and escapes that are incomplete or not hexadecimal are kept as
  // they stand.
  EXPECT_EQ(Uri::Unescape("%C3%A9+%zz%4"), "é+%zz%4");
}
