#pragma once

namespace tikkel {

// Makes the services that live for the whole run on an object kept across scenes (the game-data
// service first, so the save is loaded before any scene object reads it), and plugs their sections
// into the state dump. Does nothing for a service that already exists.
void CreatePersistentServices();

}  // namespace tikkel
