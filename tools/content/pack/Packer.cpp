/*
 * Builds the packaged database and the remote feature list from the content folder. The feature
 * rows are completed once and then used for both outputs, so the two agree. The database is filled
 * as a draft beside its final place and renamed only when it is complete, so an exception on the
 * way leaves the previous database as it was.
 */
#include "content/pack/Packer.h"

#include <nlohmann/json.hpp>

#include "content/Sources.h"
#include "content/pack/LevelRows.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/DataTypeExtension.h"
#include "model/records/Config.h"
#include "model/records/Rewards.h"
#include "store/Connection.h"
#include "store/Schema.h"

namespace pellow::content {
namespace {

/// Players in the level A/B test read levels 1 to 60 from the variant table, and look up the next one there too.
constexpr int LastVariantLevel = 61;

/// The source names only what sets each row apart.
Json remoteFeatures(const Path& source) {
    // Starting from an explicit array makes an empty source come out as an empty list and not as
    // null.
    Json features = Json::array();
    for (const Json& own : parseJson(readSource(source))) {
        Json row = {{"status", Status::YES},
                    {"os", "android"},
                    {"minVersion", 0},
                    {"isDel", Status::NO},
                    {"ts", 0},
                    {"dt", ContentDate},
                    {"actDt", ContentDate},
                    {"createdAt", ContentDate},
                    {"updatedAt", ContentDate}};
        // The defaults must be in place first, since update() overwrites equal keys with the
        // source's values. It replaces whole values and does not merge nested objects.
        row.update(own);
        features.push_back(std::move(row));
    }
    return features;
}

void insertLevels(Connection& db, const std::vector<ListedLevel>& levels) {
    for (const ListedLevel& level : levels) {
        const GameLevel row = levelRow(level);
        db.insert(row);
        if (level.levelNo <= LastVariantLevel) {
            db.insert(GameLevelNew{row});
        }
        // True for the first level of each stage, so a stage gets its row once. If a stage had 20
        // levels, that would be 1, 21, 41 and so on.
        if (level.levelNo % Constants::LevelsPerStage == 1) {
            db.insert(schema::newStage(schema::stageNumberOf(level.levelNo)));
        }
    }
}

void writeDatabase(const Path& file, const Path& contentDir, const Json& features) {
    // The connection is local, so it is gone by the time pack() renames the file.
    Connection db(file, Connection::Access::Create);
    schema::createPackage(db);
    db.transaction([&] {
        insertLevels(db, readLevelList(contentDir / "levels.txt"));
        for (const FeaturesConfigJson& feature : fromJson<std::vector<FeaturesConfigJson>>(features)) {
            db.insert(DataTypeExtension::ToFeatureConfig(feature));
        }
        db.insert(fromJsonText<std::vector<IAPProductDef>>(readSource(contentDir / "shop.json")));
    });
}

}  // namespace

void pack(const Path& contentDir, const Path& shareDir) {
    const Json features = remoteFeatures(contentDir / "features.json");
    replaceFile(shareDir / "config/remote/Android_FeatureConfig_Live.json", jsonText(features));

    const Path database = shareDir / Constants::DatabaseName;
    // `+=` extends the file name itself, where `/` would add a folder level. The draft stays in
    // the same folder, so the rename does not cross file systems.
    const Path draft = Path(database) += ".draft";
    // Clears a draft left by a run that broke off; remove() does not mind if there is none.
    std::filesystem::remove(draft);
    writeDatabase(draft, contentDir, features);
    std::filesystem::rename(draft, database);
}

}  // namespace pellow::content
