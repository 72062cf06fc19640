#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/audio/SoundName.h"
#include "engine/ui/Image.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/story/Sequence.h"
#include "game/story/dialogue/DialogueView.h"

namespace Tarnvale::Hollowmere {

// Plays a scene's sequences, one at a time and element after element.
class SequenceSystem : public ComponentSingleton<SequenceSystem, WhenMissing::Throw> {
public:
    Link<UI::DialogueView> dialogueLeft;
    Link<UI::DialogueView> dialogueRight;
    Link<Image> backgroundLeft;
    Link<Image> backgroundRight;
    Link<Button> skipButton;
    Link<Image> fadeImage;
    Link<Object> parentSpawn;
    SoundName nextSfx;

    Response<> onSequenceStart;
    Response<> onSequenceFinish;
    // What response elements may ask of this scene, by name.
    std::map<std::string, Response<>> responses;

    // A sequence that finds another one running waits its turn.
    void RunSequence(Sequence sequence) { RunSequence(std::move(sequence), {}, {}); }
    void RunSequence(Sequence sequence, Lifetime owner, std::function<void()> onComplete);

    // Ends the current element, whatever it is waiting for.
    void NextSequence();
    // Passes over this line and those that follow it directly.
    void SkipDialogue();

    bool SequenceIsRunning() const { return current.has_value(); }

private:
    struct Run {
        Sequence sequence;
        Lifetime owner;
        std::function<void()> onComplete;
    };

    void OnEnabled() override;

    void StartWaitingRun();
    void RunElement();
    void LeaveElement();
    void FinishSequence();
    const SequenceData& CurrentElement() const { return current->sequence.sequences[iSequence]; }
    // A call that ends the current element, and does nothing once that has ended in another way.
    std::function<void()> ElementEnding();

    void CheckSequenceType(SequenceData data);
    void RunCameraSequence(const SequenceCamera& camera);
    void RunFadeSequence(const SequenceFade& fade);
    void RunShowObjectSequence(const SequenceShowObject& show);
    void RunWaitObjectSequence(const SequenceWait& wait);
    void InvokeResponse(const std::string& name);

    void RunDialogSequence(const SequenceDialog& line);
    bool IsAtDialogue() const { return current && CurrentElement().type == SequenceType::Dialog; }
    void TypewriterEnded();
    void ClearDialogue();
    void FinishDialogueSequence();

    std::optional<Run> current;
    std::deque<Run> waiting;
    std::size_t iSequence = 0;
    Scope playing;
    Scope element;
    bool dialogueFinishPlaying = false;
    bool skippingDialogue = false;
    Ref<Object> lastShownObject;
};

}  // namespace Tarnvale::Hollowmere
