/*
 * Moves the video limit's state between its model and one slot of the local save model. Both
 * commands name the slot by the same constant, so the one reads what the other wrote. Loading
 * hands its result over in a callback, while saving takes the snapshot when the command runs.
 */
#pragma once
// Keeping the rewarded-video limit across launches, so that time spent with the app closed counts.

#include "devkit/save/SaveModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "platform/runtime/Log.hpp"

#include <string>

namespace mrv {

class LoadVideoLimitSnapshotCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "game_progress_load";
    static constexpr std::string_view DESCRIPTION = "Loads game progress. Params: none";

    void execute() override {
        IVideoLimitModel& limit = *videoLimitModel;
        ISaveModel& store = *saveModel;
        // The callback uses the two local references and not the command's fields. It reads the
        // store's snapshot, which is why that is fetched inside it and not before the load.
        store.load(std::string(VideoLimitModel::SLOT), [&] {
            const Json& stored = store.snapshot();
            // A slot that holds no JSON object, such as null or an array, leaves the limit model
            // as it was.
            if (stored.is_object()) {
                limit.setSnapshot(stored);
                logcmd("LoadVideoLimitSnapshotCommand", "Video limit loaded!");
            } else {
                logcmd("LoadVideoLimitSnapshotCommand", "There are no video limit progress...");
            }
        });
    }

private:
    Autowired<IVideoLimitModel> videoLimitModel{this};
    Autowired<ISaveModel> saveModel{this, "localSaveModel"};
};

class SaveVideoLimitSnapshotCommand final : public AbstractAppCommand {
public:
    void execute() override { saveModel->save(std::string(VideoLimitModel::SLOT), videoLimitModel->snapshot()); }

private:
    Autowired<IVideoLimitModelImmutable> videoLimitModel{this};
    Autowired<ISaveModel> saveModel{this, "localSaveModel"};
};

} // namespace mrv
