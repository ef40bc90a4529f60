#pragma once

#include "platform/Http.h"

namespace pellow::platform {

class LocalContext;
struct Address;

/// Plays the web sites under pellow.invalid that the default settings name: time, probe, location, pictures and files.
/// Any other host cannot be reached.
///
/// The file store's base address is https://files.pellow.invalid/o. Its objects are the files of filestore/ in the
/// services' folder, then those of the packaged filestore/.
HttpResponse answerInProcess(const LocalContext& context, const Address& address);

}  // namespace pellow::platform
