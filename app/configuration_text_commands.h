#pragma once
// File > Export as Text... and Import from Text...: the whole configuration as a YAML text,
// for version control, review and scripted edits.
#include <QString>

class QWidget;

namespace tq8615::app {

struct AppContext;

// Asks for a file and writes the text of the data as a save would write them, atomically.
bool ExportConfigurationText(AppContext& ctx, QWidget* parent, const QString& folder);

// Asks for a text and, when it has no problem, replaces the model with it as a whole and
// tells the windows; a text with problems lists them and changes nothing. True when the
// model was replaced.
bool ImportConfigurationText(AppContext& ctx, QWidget* parent, const QString& folder);

}  // namespace tq8615::app
