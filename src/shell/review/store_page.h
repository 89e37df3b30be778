#pragma once

#include <string>

/// The application's own page in the store, which the update prompt and the review prompts open: the address kept in
/// the "Store" settings asset, followed by the application's package name.
std::string StorePage();
