/*
 * Builds a mailto link from the parts of a mail and opens it through the platform, provided that
 * the attachment exists.
 */
#include "ui/dev/EmailComposer.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Sharing.h"

namespace pellow::EmailComposer {

std::string GetEmailUri(std::string_view to, std::string_view subject, std::string_view body,
                        const Path& attachmentPath) {
    // Encoding keeps a character such as & in the subject, body or path from starting a new field:
    // "a&b" becomes "a%26b".
    return fmt::format("mailto:{}?subject={}&body={}&attachment={}", to, urlEncode(subject), urlEncode(body),
                       urlEncode(attachmentPath.string()));
}

void ComposeEmailWithAttachment(std::string_view to, std::string_view subject, std::string_view body,
                                const Path& attachmentPath) {
    if (std::filesystem::exists(attachmentPath)) {
        platform::sharing().openUrl(GetEmailUri(to, subject, body, attachmentPath));
    } else {
        logError("Attachment file not found.");
    }
}

}  // namespace pellow::EmailComposer
