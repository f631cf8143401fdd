#pragma once

#include <string>

#include "DemoRandom.h"

namespace mur::build {

// An invented person's name of at most 21 bytes: a first name and a surname put together from
// made-up parts, some of them with Windows-1252 letters above 127.
std::string inventedPersonName(DemoRandom& random);

}  // namespace mur::build
