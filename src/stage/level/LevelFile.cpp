/*
 * Reads one level in a fixed order: the theme loads before the rows are parsed, because only its
 * legend can tell whether a character in them is a known piece.
 */
#include "stage/level/LevelFile.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "stage/level/LevelTheme.h"

namespace XLQ::Gameplay {

std::shared_ptr<const LevelFile> LevelFile::Load(std::string_view name, const Engine::Node* namedAt) {
    return Engine::Content::Load<LevelFile>(std::string(FOLDER).append(name), namedAt);
}

void LevelFile::Describe(Engine::Fields& fields) {
    Engine::Node themeName, rows;
    fields.Required("theme", themeName).Required("rows", rows)("pieces", pieces);
    theme = Engine::Content::Load<LevelTheme>(std::string(THEMES).append(themeName.Text()), &themeName);
    if (!rows.IsList()) rows.Fail("rows are a list of quoted lines, the top one first");
    grid = LevelGrid::Parse(rows.Items(), *theme, fields.Source());
    // Leaving the pieces out is allowed; anything else written there must be a map of names to
    // objects.
    if (!pieces.IsNull() && !pieces.IsMap()) pieces.Fail("pieces are objects by name");
}

}  // namespace XLQ::Gameplay
