/*
 * Turns system error codes into WriteFailure values, and each kind of failure into an English
 * phrase. FromSystem() stores the system's own message in the value; EnglishText() hands that
 * stored text back for the two system kinds and uses fixed wording for the others.
 */
#include "fileio/WriteFailure.h"

namespace relcam {

WriteFailure WriteFailure::FromSystem(std::error_code error) {
    // The portable meaning of the system's code: an errno value on every
    // system, where one matches.
    const std::error_condition condition = error.default_error_condition();
    const bool denied = condition == std::errc::permission_denied ||
                        condition == std::errc::operation_not_permitted;
    // Without a generic equivalent the raw number is kept. Its meaning then depends on the error's
    // category, which is not stored, so only the message still explains it.
    const int number =
        condition.category() == std::generic_category() ? condition.value() : error.value();
    return WriteFailure{
        denied ? Kind::kPermissionDenied : Kind::kSystemError, number, error.message(), {}};
}

std::string WriteFailure::EnglishText() const {
    switch (kind) {
        case Kind::kNotRegularFile:
            return "exists and is not a regular file";
        case Kind::kIsFolder:
            return "is a folder";
        case Kind::kNotFolder:
            return "exists and is not a folder";
        case Kind::kFolderNotEmpty:
            return "is a folder that is not empty";
        case Kind::kLinkToFile:
            return "is a symbolic link to a file";
        case Kind::kDanglingLink:
            return "is a symbolic link to nothing";
        case Kind::kLinkToFolder:
            return "is a symbolic link to a folder";
        case Kind::kReadOnly:
            return "is read-only";
        case Kind::kCurrentFolder:
            return "is the current folder or its parent; name a new or empty folder in it";
        case Kind::kNotEncoded:
            return "the " + format + " could not be encoded";
        case Kind::kInvalidSettings:
            return "the settings are not valid";
        case Kind::kCancelled:
            return "cancelled";
        // Both return the text FromSystem() stored. A kind missing from this switch would end up
        // there too, with an empty reason if Of() made it.
        case Kind::kPermissionDenied:
        case Kind::kSystemError:
            break;
    }
    return systemText;
}

}  // namespace relcam
