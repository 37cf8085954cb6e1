/*
 * Exports the current data as a YAML text and imports such a text as the whole model, each through
 * a file dialog taken from AppContext. Export writes the text that WriteConfigurationText builds
 * from the document's file bytes with WriteFileAtomically, and shows a file error in a box. Import
 * reads through ReadConfigurationTextFile: with no file it lists the problems and leaves the model
 * as it was; otherwise it replaces the model, shows any notes and emits modelChanged.
 */
#include "configuration_text_commands.h"

#include "app_context.h"
#include "message_box.h"

#include "files/atomic_file.h"
#include "files/configuration_text.h"

#include <QDir>
#include <QFileInfo>

namespace tq8615::app {

namespace {

QString TextFilter() { return QStringLiteral("YAML (*.yaml *.yml)"); }

// A long list is cut: the first lines tell what is wrong, the count how much.
constexpr std::size_t kLinesShown = 20;

// Joins at most kLinesShown lines, each ending in a newline, and adds a count line when there are
// more. For example, 25 problems give 20 lines and then "... 25 in all". An empty list gives an
// empty string.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i)
        text += lines[i] + "\n";
    if (lines.size() > kLinesShown)
        text += "... " + std::to_string(lines.size()) + " in all\n";
    return text;
}

}  // namespace

bool ExportConfigurationText(AppContext& ctx, QWidget* parent, const QString& folder)
{
    QString path = ctx.dialogs.savePath(parent, QDir(folder).filePath(QStringLiteral("configuration.yaml")), TextFilter());
    if (path.isEmpty())
        return false;
    // A name typed without a suffix gets .yaml; a name with any other suffix keeps it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".yaml");
    const std::string text =
        WriteConfigurationText(ctx.document.FileBytes(), EnglishLanguageFile(ctx.document.ProgramFolder()));
    std::error_code error;
    if (!WriteFileAtomically(path.toStdString(), text.data(), text.size(), error)) {
        BoxMessageSink sink(ctx.boxes, ctx.language, parent);
        sink.show(FileErrorMessage(path.toStdString(), error.message()));
        return false;
    }
    return true;
}

bool ImportConfigurationText(AppContext& ctx, QWidget* parent, const QString& folder)
{
    const QString path = ctx.dialogs.openPath(parent, folder, TextFilter());
    if (path.isEmpty())
        return false;
    const TextReadResult result =
        ReadConfigurationTextFile(path.toStdString(), EnglishLanguageFile(ctx.document.ProgramFolder()));
    BoxMessageSink sink(ctx.boxes, ctx.language, parent);
    if (!result.file) {
        sink.show(Message::Fixed(path.toStdString() + "\n" + Lines(result.problems), Message::Icon::Error));
        return false;
    }
    // The model is replaced before the notes box and before modelChanged, so any listener of that
    // signal already sees the new model.
    ctx.document.Model = ModelOfDataFile(*result.file);
    if (!result.notes.empty())
        sink.show(Message::Fixed(Lines(result.notes), Message::Icon::Information));
    Q_EMIT ctx.events.modelChanged();
    return true;
}

}  // namespace tq8615::app
