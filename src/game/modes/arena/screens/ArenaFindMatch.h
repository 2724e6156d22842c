#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace korvel {

class ArenaFindResult;
class CanvasArena;

/// The panel that is shown while the server looks for an opponent.
class ArenaFindMatch : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Show() { node().SetActive(true); }
    /// The server has named an opponent: the preview opens a moment later.
    void ShowResult();
    void FindResult();
    /// Stops waiting. The request goes on, and its answer shows nothing.
    void OnClose();

private:
    Routine IShowResult();

    Ref<CanvasArena> lobby;
    /// Between the answer and the preview.
    float timeWait = 2;
    RoutineHandle showing;
};

}  // namespace korvel
