#pragma once

#include "engine/platform/adverts.h"
#include "engine/platform/audio.h"
#include "engine/platform/dialogs.h"
#include "engine/platform/documents.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/platform/system.h"
#include "engine/platform/web.h"

namespace pebpeb {

/// Everything that a host gives the game besides the engine. Whatever answers later does so through `Engine::post`
/// or from an input event, never from inside the call that asked.
struct Platform {
    Device device;
    System& system;
    Audio& audio;
    Documents& documents;
    Http& http;
    Dialogs& dialogs;
    Store& store;
    Web& web;
    Adverts& adverts;
};

} // namespace pebpeb
