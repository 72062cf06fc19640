/*
 * Plays queued sequences one after the other. `StartWaitingRun` takes a run from the queue,
 * `RunElement` starts the element at `iSequence`, and `NextSequence` leaves it for the following
 * one until `FinishSequence` reports the end and looks for another run. Timed elements end through
 * the call from `ElementEnding`, dialogue lines through a click. Elements that end at once nest
 * these calls, so the state may have moved on, even to another run, by the time a call returns.
 */
#include "game/story/SequenceSystem.h"

#include <utility>

#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "game/story/dialogue/CharacterEditor.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/menus/Shows.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

void SequenceSystem::OnEnabled() {
    for (const UI::DialogueView* panel : {dialogueLeft.Get(), dialogueRight.Get()}) {
        panel->dialogueButton->OnClick().Subscribe(UntilDisabled(), [this] { FinishDialogueSequence(); });
        panel->textAnimator->onTypingEnded.Subscribe(UntilDisabled(), [this] { TypewriterEnded(); });
    }
    skipButton->OnClick().Subscribe(UntilDisabled(), [this] { SkipDialogue(); });
}

void SequenceSystem::RunSequence(Sequence sequence, Lifetime owner, std::function<void()> onComplete) {
    // Queued even when nothing is playing, so that runs start in the order of the calls.
    waiting.push_back({std::move(sequence), std::move(owner), std::move(onComplete)});
    StartWaitingRun();
}

void SequenceSystem::NextSequence() {
    // Without a running element there may be no `current` to read from, so a stray call is
    // ignored.
    if (!element.IsRunning()) return;
    // Must come before the index moves, since it cleans up after `CurrentElement`.
    LeaveElement();
    ++iSequence;
    RunElement();
}

void SequenceSystem::SkipDialogue() {
    if (!IsAtDialogue()) return;
    // Stays set while dialogue follows dialogue. For Dialog, Dialog, Fade, Dialog, a skip at the
    // first line passes over the second; the fade clears the flag, and the last line is shown.
    skippingDialogue = true;
    // Marks the line as fully typed; otherwise the next call would only complete the text and stay
    // on it.
    ClearDialogue();
    FinishDialogueSequence();
}

void SequenceSystem::StartWaitingRun() {
    if (current || waiting.empty()) return;
    current = std::move(waiting.front());
    waiting.pop_front();
    UI::Shows::Join(playing.Begin(UntilDestroyed()));
    onSequenceStart.Emit();
    // Not an error: `RunElement` finds index 0 at size 0 and finishes, so the callback still
    // comes.
    if (current->sequence.sequences.empty()) Log::Info("Sequence is empty");
    RunElement();
}

void SequenceSystem::RunElement() {
    if (iSequence >= current->sequence.sequences.size()) return FinishSequence();
    // Begun before the element is dispatched, because timers, tweens and `ElementEnding` bind to
    // this scope.
    element.Begin(UntilDestroyed());
    CheckSequenceType(CurrentElement());
}

// Leaves the screen as the element's own end would, also when it is cut short.
void SequenceSystem::LeaveElement() {
    // Stops the element's timer or tween first, so that a fade cut short cannot overwrite the
    // final alpha set below.
    element.End();
    const SequenceData& data = CurrentElement();
    if (data.type == SequenceType::Dialog) {
        dialogueLeft->SetActive(false);
        dialogueRight->SetActive(false);
        skipButton->SetActive(false);
    } else if (data.type == SequenceType::Fade) {
        const bool covers = data.fade.fadeType == FadeType::FadeIn;
        fadeImage->color.a = covers ? 1 : 0;
        fadeImage->SetActive(covers);
    } else if (data.type == SequenceType::ShowObject) {
        if (const auto shown = std::exchange(lastShownObject, nullptr)) shown->Destroy();
    } else if (data.type == SequenceType::Wait && data.wait.useDuration) {
        // Pairs with the `Show` in `RunWaitObjectSequence`, made under the same condition.
        UI::BlockerHUD::Instance().Hide();
    }
}

void SequenceSystem::FinishSequence() {
    // The run is moved out and the state reset before the callback, which may call `RunSequence`
    // and start a new run at once. The last line then returns if that run is still current.
    const Run finished = *std::exchange(current, std::nullopt);
    playing.End();
    iSequence = 0;
    skippingDialogue = false;
    // An owner that is over loses only its callback; the sequence itself has played to the end.
    if (finished.onComplete && !finished.owner.IsOver()) finished.onComplete();
    onSequenceFinish.Emit();
    StartWaitingRun();
}

std::function<void()> SequenceSystem::ElementEnding() {
    // Holds the element's lifetime, not its index. If a button ends a camera move early, the
    // move's own ending arrives later, finds that lifetime over and does not cut off the next
    // element.
    return [this, untilLeft = element.Current()] {
        if (!untilLeft.IsOver()) NextSequence();
    };
}

// Takes a copy: the run may finish before this returns.
void SequenceSystem::CheckSequenceType(SequenceData data) {
    if (data.type != SequenceType::Dialog) skippingDialogue = false;
    // Taken before the switch, because an event or response may itself call `NextSequence`. This
    // ending then belongs to an element already left and does nothing.
    const auto end = ElementEnding();
    switch (data.type) {
        case SequenceType::Dialog: return RunDialogSequence(data.dialogue);
        case SequenceType::CameraEvent: return RunCameraSequence(data.camera);
        case SequenceType::Fade: return RunFadeSequence(data.fade);
        case SequenceType::ShowObject: return RunShowObjectSequence(data.showObject);
        case SequenceType::Wait: return RunWaitObjectSequence(data.wait);
        case SequenceType::CustomEvent: SharedAssets::Event(data.customEvent.action).Raise(); break;
        case SequenceType::Response: InvokeResponse(data.response.response); break;
        case SequenceType::PlaySfx: AudioManager::Instance().Play(data.sfx.sfxName); break;
    }
    end();
}

void SequenceSystem::RunCameraSequence(const SequenceCamera& camera) {
    auto& map = UI::MapScrollingManager::Instance();
    if (camera.cameraTarget == CameraTarget::Castle) {
        return map.CenterToCastle(camera.isFromBottom, ElementEnding(), camera.duration);
    }
    // `Castle` is 0 in the enum, so the districts count from zero here: `District1` gives 0 and
    // `District10` gives 9.
    map.CenterToDistrict(static_cast<int>(camera.cameraTarget) - 1, camera.duration, ElementEnding());
}

void SequenceSystem::RunFadeSequence(const SequenceFade& fade) {
    const bool covers = fade.fadeType == FadeType::FadeIn;
    fadeImage->SetActive(true);
    // Starts from the opposite state: covering goes from alpha 0 to 1, uncovering from the
    // colour's own alpha to 0.
    fadeImage->color = covers ? fade.fadeColor.WithAlpha(0) : fade.fadeColor;
    FadeTo(*fadeImage, covers ? 1 : 0, fade.duration).OnComplete(ElementEnding()).Start(element.Current());
}

void SequenceSystem::RunShowObjectSequence(const SequenceShowObject& show) {
    if (show.objectTemplate.empty()) return NextSequence();
    Object& shown = Templates::Create(show.objectTemplate, *parentSpawn);
    // Returns before the object is remembered, so `LeaveElement` has nothing to destroy and the
    // object stays.
    if (!show.useDuration && !show.waitForNextSequence) return NextSequence();
    lastShownObject = shown;
    // A duration wins when both flags are set. With `waitForNextSequence` alone no timer starts,
    // and the element lasts until `NextSequence` is called.
    if (show.useDuration) After(element.Current(), show.duration, ElementEnding());
}

void SequenceSystem::RunWaitObjectSequence(const SequenceWait& wait) {
    if (!wait.useDuration) return;
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Invisible);
    After(element.Current(), wait.duration, ElementEnding());
}

void SequenceSystem::InvokeResponse(const std::string& name) {
    const auto response = responses.find(name);
    // An unknown name does not stall the story: `CheckSequenceType` ends the element after this
    // returns.
    if (response == responses.end()) return Log::Error("This scene has no response \"{}\"", name);
    response->second.Emit();
}

void SequenceSystem::RunDialogSequence(const SequenceDialog& line) {
    if (skippingDialogue) return NextSequence();
    // Reset for each line, so that a click during typing completes the text instead of leaving the
    // line.
    dialogueFinishPlaying = false;
    backgroundLeft->SetActive(line.useBackground);
    backgroundRight->SetActive(line.useBackground);
    skipButton->SetActive(true);

    const CharacterEditor& characters = CharacterEditor::Instance();
    UI::DialogueView& panel = line.alignment == DialoguePortraitAlignment::Right ? *dialogueRight : *dialogueLeft;
    panel.SetActive(true);
    panel.carret->SetActive(false);
    panel.dialogueTitle->SetText(characters.GetLocalizedName(line.character));
    panel.dialogueSprite->SetSprite(characters.GetCharacterExpression(line.character, line.expression));
    panel.textAnimator->Type(Translate(line.text));
}

void SequenceSystem::TypewriterEnded() {
    dialogueFinishPlaying = true;
    // Both panels are set without asking which one speaks; `RunDialogSequence` hides the mark
    // again on the panel it uses.
    dialogueLeft->carret->SetActive(true);
    dialogueRight->carret->SetActive(true);
}

void SequenceSystem::ClearDialogue() {
    dialogueLeft->textAnimator->Skip();
    dialogueRight->textAnimator->Skip();
    // Called directly, so the line counts as typed whether or not `Skip` raises `onTypingEnded`. A
    // second call only sets the same state again.
    TypewriterEnded();
}

void SequenceSystem::FinishDialogueSequence() {
    // The first click on a line still being typed shows its whole text; the next one plays the
    // sound and moves on.
    if (!dialogueFinishPlaying) return ClearDialogue();
    AudioManager::Instance().Play(nextSfx);
    NextSequence();
}

}  // namespace Tarnvale::Hollowmere
