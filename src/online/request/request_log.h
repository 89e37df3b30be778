#pragma once

#include <string>
#include <string_view>

#include "online/request/post_field.h"

namespace QL {

/// The address and the posted fields, a line each, with no password in them.
std::string RequestToLog(std::string_view url, const PostFields& fields);

/// The start of a reply, without the value of any member named "password". The reply need not be well formed.
std::string ReplyToLog(std::string_view reply);

}  // namespace QL
