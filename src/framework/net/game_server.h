#pragma once

#include "framework/net/game/json_manager.h"
#include "framework/net/game/post.h"
#include "framework/net/game/url.h"

// All that a call to the game server needs, under short names:
//
//     operation = JsonManager::Create(URL::LoadDateTime(), engine::Bind(this, &Clock::Done),
//                                     {Post::DeviceID, Global::deviceId});
//     if (operation)
//         operation->Start();
using Harrowmere::Behaviour::Web::Json::JsonManager;
using Harrowmere::Behaviour::Web::Json::JsonOperation;
using Harrowmere::Behaviour::Web::Json::Post;
using Harrowmere::Behaviour::Web::Json::URL;
