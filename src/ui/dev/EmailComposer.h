#pragma once

#include <string>

#include "base/Files.h"

/// Hands a mail to the device's mail application, as a link.
namespace pellow::EmailComposer {

std::string GetEmailUri(std::string_view to, std::string_view subject, std::string_view body,
                        const Path& attachmentPath);
/// A missing attachment is logged, and nothing opens.
void ComposeEmailWithAttachment(std::string_view to, std::string_view subject, std::string_view body,
                                const Path& attachmentPath);

}  // namespace pellow::EmailComposer
