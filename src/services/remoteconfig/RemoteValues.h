#pragma once

#include <map>
#include <string>

namespace tikkel {

// Record key → the record's JSON text, as the remote-configuration service serves them.
using RemoteValues = std::map<std::string, std::string>;

// Splits a service answer into record texts: a JSON object of key → text or key → object. False,
// with the reason, for anything else.
bool ParseRemoteValues(const std::string& body, RemoteValues& values, std::string& error);

}  // namespace tikkel
