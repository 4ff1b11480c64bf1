/*
 * Drives PlayerAnimation with stand-alone character, board and rocket objects whose clips are bare
 * names and lengths, and checks which clip plays and which animation state is kept. Moves such as
 * Jump, Slide or Stumble start a clip and set the state at once; CheckRightAnimationPlaying, the
 * clip keeper, is then called frame by frame and picks the follow-up clip when one has run out.
 * Clip time moves on only through Frames, at 60 per second, so the waits are chosen against the
 * lengths in the tables. Whether the runner is on the board is a static flag, which the
 * constructor clears for each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "runner/PlayerAnimation.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::WrapMode;
using AnimState = PlayerAnimation::AnimationState;

// A clip reduced to what the tests need. The length is in seconds, and loop decides whether the
// clip repeats or runs out and leaves room for the keeper. Names are matched letter for letter,
// including the double space in the chopper clips.
struct ClipSpec {
    const char* name;
    float length;
    bool loop;
};

// Every clip name the runner's character plays: on foot, on the board and the fixed ones.
const std::vector<ClipSpec> kCharacterClips = {
    {"Running_Run", 0.6f, true},          {"Running_MoveLeft", 0.35f, false}, {"Running_MoveRight", 0.35f, false},
    {"Running_Jump", 0.8f, false},        {"Running_Flip", 0.8f, false},      {"Running_DoubleJump", 0.7f, false},
    {"Running_JumpDrop", 0.4f, false},    {"Running_JumpLand", 0.35f, false}, {"Running_Duck", 0.7f, false},
    {"Running_HitLarge", 1.1f, false},    {"Running_Stumble", 0.5f, false},   {"Running_Swim", 1.5f, false},
    {"Running_GrindStart", 0.3f, false},  {"Running_GrindIdle", 0.8f, true},  {"Running_HitMoving", 1.2f, false},
    {"Running_HitJump", 1.0f, false},     {"Running_HitDuck", 1.0f, false},   {"Hb_Ride_d1", 1.2f, true},
    {"Hb_Turn_left", 0.35f, false},       {"Hb_Turn_Right", 0.35f, false},    {"Hb_Jump_01_d1", 0.8f, false},
    {"Hb_Jump_02_d1", 0.8f, false},       {"Hb_Jump_03", 0.8f, false},        {"Hb_Double_Jump", 0.7f, false},
    {"Hb_Jump_Drop_d1", 0.4f, false},     {"Hb_Jump_Land_d1", 0.35f, false},  {"Hb_Duck", 0.7f, false},
    {"Hb_Stumble_d1", 0.5f, false},       {"Hb_Swim_d1", 1.5f, false},        {"Hb_Grind_Start_d1", 0.3f, false},
    {"Hb_Grind_Idle_d1", 0.6f, true},     {"Hb_Fast", 0.5f, true},            {"Hb_Ride2Fast", 0.5f, false},
    {"Hb_Expire", 0.6f, false},           {"Chopper_grab  0-69", 1.15f, false}, {"Chopper_idle  70-191", 2.0f, true},
    {"Running_DeathRocketStart", 1.0f, false}, {"Running_DeathRocketLoop", 0.4f, true},
    {"Running_DeathRocketEnd", 1.0f, false},
};

class PlayerAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Animation::Install();
        character = Model("character", kCharacterClips);
        // The board has "Hb_Fast_d1" but no "Hb_Fast", so the fallback to the _d1 name can be seen
        // on the board while the character plays the plain name.
        board = Model("board", {{"Hb_Ride_d1", 1.2f, true}, {"Hb_Fast_d1", 0.5f, true}, {"Hb_Turn_left", 0.35f, false},
                                {"Hb_Duck", 0.7f, false}, {"Hb_Fast_Ride_Close_Wings", 0.5f, false}});
        rocket = Model("rocket", {{"Running_DeathRocketStart", 1.0f, false},
                                  {"Running_DeathRocketLoop", 0.4f, true},
                                  {"Running_DeathRocketEnd", 1.0f, false}});
        sparks = engine::GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
        // Started on purpose, so that there is something to stop when PlayerAnimation is
        // constructed.
        sparks->Play();
        anim = std::make_unique<PlayerAnimation>(character->gameObject(), board->gameObject(), rocket->gameObject(),
                                                 sparks);
    }
    void TearDown() override {
        // anim was built on this fixture's objects, so it is destroyed before the engine teardown
        // runs.
        anim.reset();
        EngineTest::TearDown();
    }
    // Builds an object with one empty clip per entry and returns its Animation, which belongs to
    // that object. Automatic play is off, so a clip that plays was started by the code under test
    // or by the test itself.
    static Animation* Model(const std::string& name, const std::vector<ClipSpec>& clips) {
        Animation* a = engine::GameObject::Create(name)->AddComponent<Animation>();
        a->SetPlayAutomatically(false);
        for (const ClipSpec& c : clips) {
            a->AddClip(std::make_shared<AnimationClip>(c.name, c.length, c.loop ? WrapMode::Loop : WrapMode::Once));
        }
        return a;
    }
    // Adding a half before the cast rounds to the nearest frame: 0.4 s gives 24.5, cut to 24
    // frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // The clip keeper once, then a frame of clip time.
    void Keep(bool onGround, PlayerState state) {
        // The keeper comes before the frame, so a clip it starts has already advanced by one frame
        // when the test looks at it.
        anim->CheckRightAnimationPlaying(onGround, state);
        Frames(1);
    }

    Animation* character = nullptr;
    Animation* board = nullptr;
    Animation* rocket = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    std::unique_ptr<PlayerAnimation> anim;
};

TEST_F(PlayerAnimationTest, CreatedWithTheBoardHiddenTheSparksStoppedAndOnFoot) {
    // The fixture's own PlayerAnimation has already cleared the flag, so it is set again here to
    // show that the constructor resets it.
    PlayerAnimation::onHoverboard = true;
    PlayerAnimation fresh(character->gameObject(), board->gameObject(), rocket->gameObject(), sparks);
    EXPECT_FALSE(PlayerAnimation::onHoverboard);
    EXPECT_FALSE(board->gameObject()->ActiveSelf());
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_EQ(fresh.m_playerAnimationState, AnimState::RUNNING);
}

TEST_F(PlayerAnimationTest, TheClipKeeperPlaysWhatTheStateCallsFor) {
    // Each case pairs the animation state left by the last move with the player's state now. A
    // one-off state such as SLIDING or HELMET_HIT whose clip is no longer playing leads back to
    // the run clip, falling does so only on the ground, and death or a crash starts nothing.
    struct Case {
        const char* what;
        AnimState state;
        PlayerState player;
        bool onGround;
        const char* expected;  // null: nothing starts
    } cases[] = {
        {"running", AnimState::RUNNING, PlayerState::Running, true, "Running_Run"},
        {"falling on the ground", AnimState::FALLING, PlayerState::Running, true, "Running_Run"},
        {"falling in the air", AnimState::FALLING, PlayerState::Running, false, nullptr},
        {"sliding ended", AnimState::SLIDING, PlayerState::Running, true, "Running_Run"},
        {"stumble ended", AnimState::STUMBLE_RIGHT, PlayerState::Running, true, "Running_Run"},
        {"helmet hit ended", AnimState::HELMET_HIT, PlayerState::Running, true, "Running_Run"},
        {"flying", AnimState::FLYING, PlayerState::Flying, false, "Hb_Fast"},
        {"helicopter", AnimState::HELICOPTER, PlayerState::Running, false, "Chopper_idle  70-191"},
        {"helicopter start", AnimState::HELICOPTER_START, PlayerState::Running, false, "Chopper_grab  0-69"},
        {"grinding from a run", AnimState::RUNNING, PlayerState::Grinding, true, "Running_GrindStart"},
        {"dead", AnimState::RUNNING, PlayerState::Dead, true, nullptr},
        {"crashed", AnimState::HIT_LARGE, PlayerState::Running, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the clip of the case before, so a clip found playing was started by this call.
        character->Stop();
        // Written directly, which skips the moves that would normally lead to the state and would
        // start clips of their own.
        anim->m_playerAnimationState = c.state;
        anim->CheckRightAnimationPlaying(c.onGround, c.player);
        if (c.expected) {
            EXPECT_TRUE(character->IsPlaying(c.expected));
        } else {
            EXPECT_FALSE(character->IsPlaying());
        }
    }
}

TEST_F(PlayerAnimationTest, AFinishedOneOffClipGoesBackToTheRunClip) {
    anim->m_playerAnimationState = AnimState::FALLING;
    // JumpLand acts only when the drop clip is playing, so the drop is started by hand.
    character->Play("Running_JumpDrop");
    anim->JumpLand();
    EXPECT_TRUE(character->IsPlaying("Running_JumpLand"));
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::RUNNING);
    // 15 frames are 0.25 s of a landing clip that lasts 0.35 s, so the keeper must hold back. The
    // next 15 bring it to 0.5 s, past the end, and the run clip takes over.
    for (int i = 0; i < 15; ++i) Keep(true, PlayerState::Running);
    EXPECT_FALSE(character->IsPlaying("Running_Run")) << "not while the landing plays";
    for (int i = 0; i < 15; ++i) Keep(true, PlayerState::Running);
    EXPECT_TRUE(character->IsPlaying("Running_Run"));

    anim->Stumble(true);
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::STUMBLE_RIGHT) << "either side";
    EXPECT_TRUE(character->IsPlaying("Running_Stumble"));
    // The stumble lasts 0.5 s. After 0.6 s it has run out, and a single keeper call is enough to
    // bring back both the run clip and the RUNNING state.
    Seconds(0.6f);
    Keep(true, PlayerState::Running);
    EXPECT_TRUE(character->IsPlaying("Running_Run"));
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::RUNNING);
}

TEST_F(PlayerAnimationTest, AJumpLandOnlyFollowsTheDropClip) {
    // No drop clip is playing here, so the landing must leave both the clip and the state as they
    // were.
    anim->m_playerAnimationState = AnimState::JUMPING;
    anim->JumpLand();
    EXPECT_FALSE(character->IsPlaying("Running_JumpLand"));
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::JUMPING);
}

TEST_F(PlayerAnimationTest, GrindingStartsThenIdlesOnTheRail) {
    Keep(true, PlayerState::Grinding);
    EXPECT_TRUE(character->IsPlaying("Running_GrindStart"));
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::GRINDING);
    EXPECT_TRUE(sparks->IsPlaying());
    // The start clip lasts 0.3 s, or 18 frames. 24 more frames end it, and the next keeper call
    // moves on to the looping idle.
    Seconds(0.4f);
    Keep(true, PlayerState::Grinding);
    EXPECT_TRUE(character->IsPlaying("Running_GrindIdle"));
    // The player is still grinding but off the ground: the sparks follow both values, so they stop
    // now and start again on the next contact.
    Keep(false, PlayerState::Grinding);
    EXPECT_FALSE(sparks->IsPlaying()) << "no sparks in the air";
    Keep(true, PlayerState::Grinding);
    EXPECT_TRUE(sparks->IsPlaying());
    Keep(true, PlayerState::Running);
    EXPECT_FALSE(sparks->IsPlaying()) << "the sparks end with the rail";
}

TEST_F(PlayerAnimationTest, AClipMissingUnderItsNameIsPlayedUnderItsD1Form) {
    // Neither clip exists under its plain name. The suffix "_d1" is tried on foot as well, so
    // "Running_Run" ends up as "Running_Run_d1".
    Animation* only = Model("d1 only", {{"Hb_Fast_d1", 0.5f, true}, {"Running_Run_d1", 0.6f, true}});
    PlayerAnimation a(only->gameObject(), board->gameObject(), rocket->gameObject(), nullptr);
    a.PlayPlayerAnimation("Hb_Fast", false);
    EXPECT_TRUE(only->IsPlaying("Hb_Fast_d1"));
    a.PlayRun(false);
    EXPECT_TRUE(only->IsPlaying("Running_Run_d1"));
    EXPECT_TRUE(engine::Log::Recent().empty()) << "a fallback that plays is not a fault";
}

TEST_F(PlayerAnimationTest, AClipMissingUnderBothNamesIsLoggedOnceAndSkipped) {
    Animation* bare = Model("bare", {{"Running_Run", 0.6f, true}});
    // Board, rocket and sparks are all null, which the constructor and the calls below have to
    // accept.
    PlayerAnimation a(bare->gameObject(), nullptr, nullptr, nullptr);
    bare->Play("Running_Run");
    // Neither "Running_HitJump" nor its _d1 form exists on this model. Three calls show that the
    // log line is written once per name and not once per attempt, as a repeated line would flood
    // the log.
    for (int i = 0; i < 3; ++i) a.PlayDeathAnim(KXObstacleDefinition::AnimationType::HIT_JUMP);
    int lines = 0;
    for (const auto& line : engine::Log::Recent()) {
        if (line.text.find("Running_HitJump") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(bare->IsPlaying("Running_Run")) << "what played goes on";
    // The state changes even without a clip, so the rest of the game sees the crash either way.
    EXPECT_EQ(a.m_playerAnimationState, AnimState::HIT_JUMP);
    a.StartDeathRocket();  // no rocket, no board: nothing to call into
    // There are no sparks to start for a grind on the ground. The step passes by getting through
    // the call, so no check follows it.
    a.CheckRightAnimationPlaying(true, PlayerState::Grinding);
}

TEST_F(PlayerAnimationTest, OnTheBoardClipsComeFromTheBoardSetOnCharacterAndBoard) {
    // Boarding sets the static flag, shows the board and starts the ride on both models. From here
    // on the same moves pick board clips, so Slide plays "Hb_Duck" instead of "Running_Duck".
    anim->StartHoverboard();
    EXPECT_TRUE(PlayerAnimation::onHoverboard);
    EXPECT_TRUE(board->gameObject()->ActiveSelf());
    EXPECT_TRUE(character->IsPlaying("Hb_Ride_d1"));
    EXPECT_TRUE(board->IsPlaying("Hb_Ride_d1"));
    anim->Slide();
    EXPECT_TRUE(character->IsPlaying("Hb_Duck"));
    EXPECT_TRUE(board->IsPlaying("Hb_Duck"));
    EXPECT_FALSE(character->IsPlaying("Hb_Ride_d1")) << "a slide stops what played";
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::SLIDING);
    // The board has the fast ride only in its board form.
    anim->PlayPlayerAnimation("Hb_Fast", false);
    EXPECT_TRUE(character->IsPlaying("Hb_Fast"));
    EXPECT_TRUE(board->IsPlaying("Hb_Fast_d1"));

    // The board is hidden at once, while the character still plays the clip for its end.
    anim->StopHoverboard();
    EXPECT_FALSE(PlayerAnimation::onHoverboard);
    EXPECT_FALSE(board->gameObject()->ActiveSelf());
    EXPECT_TRUE(character->IsPlaying("Hb_Expire"));
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::END_HOVERBOARD);
}

TEST_F(PlayerAnimationTest, DuringTheHelicopterBoostOnlyTheChopperClipsPlay) {
    for (PlayerState carried : {PlayerState::BoostHelicopter, PlayerState::BoostHelicopterStart}) {
        character->Stop();
        // The moves below take no player state, so this call is what tells PlayerAnimation that
        // the boost is on. In the second round the animation state is still HELICOPTER from the
        // first, and even then no clip may be left playing.
        anim->CheckRightAnimationPlaying(false, carried);
        anim->Jump(false);
        anim->Slide();
        anim->ChangeLane(true, false);
        EXPECT_FALSE(character->IsPlaying()) << static_cast<int>(carried);
        anim->StartHelicopter();
        EXPECT_TRUE(character->IsPlaying("Chopper_grab  0-69"));
        EXPECT_EQ(anim->m_playerAnimationState, AnimState::HELICOPTER_START);
        anim->ContinueHelicopter();
        EXPECT_EQ(anim->m_playerAnimationState, AnimState::HELICOPTER);
    }
}

TEST_F(PlayerAnimationTest, TheDropClipNeedsMoreClearanceOnHillsAndRamps) {
    // The limits are exclusive: 0.3 does not start the drop clip and 0.31 does when running or in
    // the halfpipe, while a hill needs more than 0.5. Below the limit the state still becomes
    // FALLING, so a small step counts as a fall without showing one. Grinding ignores the drop
    // altogether, even at 2.0.
    struct Case {
        PlayerState player;
        float clearance;
        bool dropClip;
        bool falling;
    } cases[] = {
        {PlayerState::Running, 0.3f, false, true},  {PlayerState::Running, 0.31f, true, true},
        {PlayerState::Halfpipe, 0.31f, true, true}, {PlayerState::OnHill, 0.5f, false, true},
        {PlayerState::OnHill, 0.51f, true, true},   {PlayerState::MegaRamp, 0.51f, true, true},
        {PlayerState::Grinding, 2.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.player)) + " at " + std::to_string(c.clearance));
        character->Stop();
        anim->currentPlayerState = c.player;
        anim->m_playerAnimationState = AnimState::RUNNING;
        anim->JumpDrop(-1.0f, false, c.clearance);
        EXPECT_EQ(character->IsPlaying("Running_JumpDrop"), c.dropClip);
        EXPECT_EQ(anim->m_playerAnimationState == AnimState::FALLING, c.falling);
    }
    // With a jump clip under way the same call must keep the JUMPING state, although a clearance
    // of 3.0 is far above either limit.
    character->Play("Running_Jump");
    anim->m_playerAnimationState = AnimState::JUMPING;
    anim->currentPlayerState = PlayerState::Running;
    anim->JumpDrop(-1.0f, false, 3.0f);
    EXPECT_EQ(anim->m_playerAnimationState, AnimState::JUMPING) << "not during a jump clip";
    anim->JumpDrop(-1.0f, true, 3.0f);
    EXPECT_FALSE(character->IsPlaying("Running_JumpDrop")) << "nor when dead";
}

TEST_F(PlayerAnimationTest, AHillPlaysTheSpeedUpOnceThenTheFastRide) {
    anim->currentPlayerState = PlayerState::OnHill;
    // The runner is on foot, yet a hill uses the "Hb_" ride clips. rampStarted records that the
    // speed-up has been played on this hill.
    anim->PlayRun(false);
    EXPECT_TRUE(character->IsPlaying("Hb_Ride2Fast"));
    EXPECT_TRUE(anim->rampStarted);
    Keep(true, PlayerState::OnHill);
    EXPECT_TRUE(character->IsPlaying("Hb_Ride2Fast")) << "still speeding up";
    // The speed-up lasts 0.5 s, so after 0.6 s the keeper can hand over to the looping fast ride.
    Seconds(0.6f);
    for (int i = 0; i < 3; ++i) Keep(true, PlayerState::OnHill);
    EXPECT_TRUE(character->IsPlaying("Hb_Fast"));
    EXPECT_FALSE(character->IsPlaying("Hb_Ride2Fast"));
    // With everything stopped the keeper has to choose afresh. rampStarted is still set, so it
    // goes straight to "Hb_Fast".
    character->Stop();
    Keep(true, PlayerState::OnHill);
    EXPECT_TRUE(character->IsPlaying("Hb_Fast")) << "the speed-up is not played again on this hill";
    // PlayRun away from a hill clears rampStarted, so the next hill starts with the speed-up
    // again.
    anim->currentPlayerState = PlayerState::Running;
    anim->PlayRun(false);
    EXPECT_FALSE(anim->rampStarted);
}

TEST_F(PlayerAnimationTest, ALaneChangeRepeatedWhileItPlaysStartsItAgain) {
    anim->ChangeLane(true, true);
    EXPECT_TRUE(character->IsPlaying("Running_MoveLeft"));
    Seconds(0.2f);
    // Makes sure that the clip has moved on, as a restart could not be told apart at time 0. The
    // 12 frames are also well inside its 0.35 s, so it is still playing when the second change
    // comes.
    ASSERT_GT(character->GetState("Running_MoveLeft")->Time(), 0.15f);
    anim->ChangeLane(true, true);
    EXPECT_LT(character->GetState("Running_MoveLeft")->Time(), 0.02f);
    EXPECT_TRUE(character->IsPlaying("Running_MoveLeft"));
    anim->ChangeLane(false, true);
    EXPECT_TRUE(character->IsPlaying("Running_MoveRight"));
}

TEST_F(PlayerAnimationTest, EachCrashHasItsClip) {
    using Type = KXObstacleDefinition::AnimationType;
    // Clip and state are chosen separately: HIT_BANANA and SWIM have different clips but share the
    // HIT_MOVING state, and DEFAULT is handled like HIT_LARGE.
    struct Case {
        Type type;
        const char* clip;
        AnimState state;
    } cases[] = {
        {Type::HIT_MOVING, "Running_HitMoving", AnimState::HIT_MOVING},
        {Type::HIT_DUCK, "Running_HitDuck", AnimState::HIT_DUCK},
        {Type::HIT_JUMP, "Running_HitJump", AnimState::HIT_JUMP},
        {Type::HIT_BANANA, "Running_HitLarge", AnimState::HIT_MOVING},
        {Type::SWIM, "Running_Swim", AnimState::HIT_MOVING},
        {Type::HIT_LARGE, "Running_HitLarge", AnimState::HIT_LARGE},
        {Type::DEFAULT, "Running_HitLarge", AnimState::HIT_LARGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Needed because neighbouring cases share a clip: without the stop, DEFAULT would find
        // "Running_HitLarge" still playing from the case before.
        character->Stop();
        anim->PlayDeathAnim(c.type);
        EXPECT_TRUE(character->IsPlaying(c.clip));
        EXPECT_EQ(anim->m_playerAnimationState, c.state);
    }
}

TEST_F(PlayerAnimationTest, TheDeathRocketRideStartsLoopsAndEndsOnRiderAndRocket) {
    // Hidden first, so that the check below shows StartDeathRocket bringing the rocket into view.
    rocket->gameObject()->SetActive(false);
    anim->StartDeathRocket();
    EXPECT_TRUE(rocket->gameObject()->ActiveSelf());
    EXPECT_TRUE(character->IsPlaying("Running_DeathRocketStart"));
    EXPECT_TRUE(rocket->IsPlaying("Running_DeathRocketStart"));
    // The start clip lasts 1.0 s. Once it is over, one keeper call has to move rider and rocket on
    // to the loop together.
    Seconds(1.1f);
    Keep(false, PlayerState::DeathRocket);
    EXPECT_TRUE(character->IsPlaying("Running_DeathRocketLoop"));
    EXPECT_TRUE(rocket->IsPlaying("Running_DeathRocketLoop"));
    anim->StopDeathRocket();
    EXPECT_TRUE(character->IsPlaying("Running_DeathRocketEnd"));
    EXPECT_TRUE(rocket->IsPlaying("Running_DeathRocketEnd"));
    Keep(false, PlayerState::DeathRocket);
    EXPECT_TRUE(character->IsPlaying("Running_DeathRocketEnd")) << "the keeper leaves the end clip alone";
}

TEST_F(PlayerAnimationTest, JumpAndSlideClipsSlowWithTheTimeMultiplier) {
    anim->UpdateAnimationSpeeds(0.5f);
    for (const char* jump : {"Running_Jump", "Running_Flip", "Running_DoubleJump"}) {
        EXPECT_FLOAT_EQ(character->GetState(jump)->Speed(), 0.5f) << jump;
    }
    // The slide clip has a base speed of 0.7, so a multiplier of 0.5 gives 0.35. The jump clips
    // start from 1.0, and the run clip is not scaled.
    EXPECT_FLOAT_EQ(character->GetState("Running_Duck")->Speed(), 0.35f);
    EXPECT_FLOAT_EQ(character->GetState("Running_Run")->Speed(), 1.0f);
    anim->UpdateAnimationSpeeds(1.0f);
    EXPECT_FLOAT_EQ(character->GetState("Running_Jump")->Speed(), 0.5f) << "a multiplier of 1 keeps the last speeds";
    // A multiplier of 2 brings the clips back to their base speeds, 1.0 and 0.7, and not to twice
    // that: they slow down but do not run faster than normal.
    anim->UpdateAnimationSpeeds(2.0f);
    EXPECT_FLOAT_EQ(character->GetState("Running_Jump")->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(character->GetState("Running_Duck")->Speed(), 0.7f);
}

TEST_F(PlayerAnimationTest, AJumpPicksOneOfTheThreeJumpClips) {
    // The clip is picked anew on each jump, so the test repeats the call and accepts either of the
    // two names used on foot.
    for (int i = 0; i < 20; ++i) {
        character->Stop();
        anim->Jump(false);
        EXPECT_TRUE(character->IsPlaying("Running_Jump") || character->IsPlaying("Running_Flip"));
        EXPECT_EQ(anim->m_playerAnimationState, AnimState::JUMPING);
    }
    // The last jump clip has not been stopped, so the double jump has to take over from a clip
    // that is still playing.
    anim->Jump(true);
    EXPECT_TRUE(character->IsPlaying("Running_DoubleJump"));
}

}  // namespace
