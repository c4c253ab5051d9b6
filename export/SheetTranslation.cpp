/*
 * Looks up a sheet's texts through Qt, the shared ones first and then the sheet's own, and takes
 * the decimal sign from the default locale.
 */
#include "export/SheetTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cassert>

#include "export/SheetSkeleton.h"

namespace relcam::sheet {

namespace {

constexpr char kSharedContext[] = "relcam::SheetSkeleton";

}  // namespace

void SheetTranslation::Install(std::span<std::string> texts, SheetNumbers& numbers,
                               std::span<const char* const> sources, const char* context) {
    const std::span<const char* const> shared = SheetSkeleton::SharedSources();
    assert(texts.size() == shared.size() + sources.size());
    for (std::size_t text = 0; text < shared.size(); ++text) {
        texts[text] = QCoreApplication::translate(kSharedContext, shared[text]).toStdString();
    }
    // The sheet's own texts follow the shared ones, so sources[0] lands at index shared.size().
    for (std::size_t text = 0; text < sources.size(); ++text) {
        texts[shared.size() + text] =
            QCoreApplication::translate(context, sources[text]).toStdString();
    }
    const QString decimal = QLocale().decimalPoint();
    // Any decimal point other than a comma becomes '.'.
    numbers.decimal = decimal == QStringLiteral(",") ? ',' : '.';
}

}  // namespace relcam::sheet
