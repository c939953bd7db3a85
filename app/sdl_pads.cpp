// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sdl_pads.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kite {

namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

double axis(SDL_GameController* pad, SDL_GameControllerAxis which)
{
    return std::clamp(SDL_GameControllerGetAxis(pad, which) / 32767.0, -1.0, 1.0);
}

}  // namespace

SdlPads::~SdlPads()
{
    for (const int id : open_)
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::start(QString& why)
{
    // SDL's own handlers would take Ctrl+C from Qt; and with no SDL window
    // to have the focus, a pad would count as in the background forever.
    // The game itself looks whether one of its windows is in front.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        why = QString::fromUtf8(SDL_GetError());
        return false;
    }
    started_ = true;
    // The pads are read as they are, never through SDL's event queue,
    // which no one would empty.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    return true;
}

void SdlPads::takeNewPads()
{
    // A pad pulled out is let go; SDL keeps its handle until closed.
    std::erase_if(open_, [](int id) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
        if (pad && SDL_GameControllerGetAttached(pad))
            return false;
        SDL_GameControllerClose(pad);
        return true;
    });
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        if (!SDL_IsGameController(index))
            continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (std::find(open_.begin(), open_.end(), id) != open_.end())
            continue;
        if (SDL_GameControllerOpen(index))
            open_.push_back(id);
    }
}

PadState SdlPads::read()
{
    PadState state;
    if (!started_)
        return state;
    SDL_GameControllerUpdate();
    takeNewPads();
    for (const int id : open_) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
        if (!pad)
            continue;
        for (const auto& [sdl, button] : buttons)
            if (SDL_GameControllerGetButton(pad, sdl) != 0)
                state.held[static_cast<std::size_t>(button)] = true;
        const double x = axis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const double y = axis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        if (std::hypot(x, y) > std::hypot(state.stickX, state.stickY)) {
            state.stickX = x;
            state.stickY = y;
        }
    }
    return state;
}

}  // namespace kite
