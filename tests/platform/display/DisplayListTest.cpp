/*
 * Checks the display tree, its layers and the animator through listeners, revision counts and
 * positions. A layer makes its root only on a turn of the event loop, so the layer tests turn the
 * loop before they use the root. The animation tests advance the shared animator by hand, which
 * makes every moment they look at exact.
 */
#include "platform/display/FrameAnimation.h"
#include "platform/display/Layer2D.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"

#include <gtest/gtest.h>

#include <utility>

TEST(Layer2D, TouchesBubbleFromThePressedObjectWhichMayDisposeItself) {
    const auto root = make<DisplayContainer>();
    root->setScale(2);
    const auto button = make<Quad>(10, 10);
    button->setPosition(20, 20);
    const auto veil = make<Quad>(100, 100);
    // The veil is added last and so lies over the button; being untouchable, it must let the press
    // through.
    veil->setTouchable(false);
    root->addChild(button);
    root->addChild(veil);

    std::string seen;
    button->addEventListener(DisplayObject::ADDED_TO_STAGE, Listener::unowned([&] { seen += "added "; }));
    root->addEventListener(TouchEvent::TOUCH, Listener::unowned([&](Event& event) {
                               const auto& touch = dynamic_cast<TouchEvent&>(event);
                               seen += std::to_string(int(touch.phase));
                               if (touch.phase == TouchEvent::Phase::ENDED)
                                   touch.touched->dispose();
                           }));
    const auto layer = make<Layer2D>([&] { return root; });
    layer->start();
    EXPECT_FALSE(layer->root());
    EventLoop::instance()->turn();

    const Ref<Stage> stage = Stage::getInstance();
    // The root's scale of 2 puts the button at 40 to 60 on the stage, so 39 misses and 50 hits.
    // The third press finds no button, because the end of the second one disposed it.
    for (const Point press : {Point{39, 50}, Point{50, 50}, Point{50, 50}}) {
        stage->pressPointer(press);
        // Move and release happen far outside the button, yet they still go to the object that was
        // pressed.
        stage->movePointer({300, 300});
        stage->releasePointer({300, 300});
    }
    EXPECT_EQ(seen, "added 012");
    EXPECT_EQ(root->numChildren(), 1);
    layer->dispose();
}

TEST(DisplayObject, AMoveCountsUpEachContainerAboveItOnceAndStayingPutCountsNothing) {
    const auto top = make<DisplayContainer>();
    const auto middle = make<DisplayContainer>();
    const auto picture = make<Quad>(10, 10);
    top->addChild(middle);
    middle->addChild(picture);
    const auto revisions = [&] { return std::pair(middle->revision(), top->revision()); };

    const auto before = revisions();
    // A new quad already stands at 0, 0, so this call changes nothing.
    picture->setPosition(0, 0);
    EXPECT_EQ(revisions(), before);
    picture->setPosition(4, 0);
    EXPECT_EQ(revisions(), std::pair(before.first + 1, before.second + 1));
    picture->setPosition(4, 7);
    EXPECT_EQ(revisions(), std::pair(before.first + 2, before.second + 2));
    EXPECT_EQ(picture->x(), 4);
    EXPECT_EQ(picture->y(), 7);
}

TEST(Layer2D, ObjectsHearWhenTheyJoinOrLeaveALayerButNotAContainerOffIt) {
    const auto root = make<DisplayContainer>();
    const auto layer = make<Layer2D>([&] { return root; });
    EventLoop::instance()->turn();
    ASSERT_EQ(layer->root(), root);

    std::string seen;
    const auto picture = make<Quad>(10, 10);
    picture->addEventListener(DisplayObject::ADDED_TO_STAGE, Listener::unowned([&] { seen += "added "; }));
    picture->addEventListener(DisplayObject::REMOVED_FROM_STAGE, Listener::unowned([&] { seen += "removed "; }));
    const auto loose = make<DisplayContainer>();
    loose->addChild(picture);
    EXPECT_EQ(picture->layer(), nullptr);
    root->addChild(loose);
    EXPECT_EQ(picture->layer(), layer);
    // On the layer, taking the picture out and putting it back is heard each time. Removing its
    // container then counts as leaving too, while the last removal happens off the layer and is
    // silent.
    loose->removeChild(picture);
    loose->addChild(picture);
    root->removeChild(loose);
    loose->removeChild(picture);
    EXPECT_EQ(seen, "added removed added removed ");
    layer->dispose();
}

TEST(Layer2D, ChildrenThatAListenerAddsOrTakesAwayHearOfJoiningOnceOrNot) {
    for (const int count : {3, 20}) {
        const auto root = make<DisplayContainer>();
        const auto layer = make<Layer2D>([&] { return root; });
        EventLoop::instance()->turn();
        std::string seen;
        auto group = make<DisplayContainer>();
        for (int index = 0; index < count; ++index) {
            const auto picture = make<Quad>(1, 1);
            picture->addEventListener(DisplayObject::ADDED_TO_STAGE,
                                      Listener::unowned([&seen, index] { seen += std::to_string(index) + " "; }));
            group->addChild(picture);
        }
        const auto latecomer = make<Quad>(1, 1);
        latecomer->addEventListener(DisplayObject::ADDED_TO_STAGE, Listener::unowned([&] { seen += "new "; }));
        // This runs after the listener that notes "0", while the group is still announcing that it
        // joined. The last child goes before its turn comes and must stay silent. The latecomer
        // joins a group already on the layer, so it hears at once and not again later. With 3
        // children the result is "0 new 1 ".
        group->getChildAt(0)->addEventListener(DisplayObject::ADDED_TO_STAGE, Listener::unowned([&] {
                                                   group->removeChildAt(count - 1);
                                                   group->addChild(latecomer);
                                               }));
        root->addChild(group);
        std::string expected = "0 new ";
        for (int index = 1; index < count - 1; ++index)
            expected += std::to_string(index) + " ";
        EXPECT_EQ(seen, expected) << count;
        layer->dispose();
    }
}

TEST(Tween, OvershootsEndsExactlyAndChainsFromItsHandler) {
    const auto present = make<Quad>(1, 1);
    Animator& animator = Animator::shared();
    const auto rise = make<Tween>(present, 0.5);
    rise->animate(Tween::Property::Y, -10);
    rise->setOnComplete({present, [&] {
                             const auto fall = make<Tween>(present, 0.5, Easing::EASE_OUT_BACK);
                             fall->animate(Tween::Property::Y, 0);
                             animator.add(fall);
                         }});
    animator.add(rise);
    // Adding a tween twice must not run it twice, or 0.25 seconds would already reach -10 instead
    // of -5.
    animator.add(rise);

    animator.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(present->y(), -5);
    // This runs 0.05 seconds past the end; the value must still stop at exactly -10. The handler
    // adds the next tween while the animator is advancing.
    animator.advanceTime(0.3);
    EXPECT_DOUBLE_EQ(present->y(), -10);
    animator.advanceTime(0.3);
    // 0.3 of 0.5 seconds is 60 percent, where this easing has covered about 1.1 of the way from
    // -10 to 0, hence about 1. The surplus 0.05 of the first tween is not carried over, which
    // would give about 0.8.
    EXPECT_NEAR(present->y(), 1, 0.05);
    animator.advanceTime(1);
    EXPECT_DOUBLE_EQ(present->y(), 0);
}

TEST(FrameAnimation, LoopsOrRestsOnItsLastFrame) {
    std::vector<Ref<Texture>> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(make<Texture>(make<GpuTexture>(2, 2)));
    const auto animation = make<FrameAnimation>(frames, 10);
    Animator::shared().add(animation);

    // Three frames at 10 a second last 0.3 seconds, so 0.45 wraps round to 0.15, within the second
    // frame.
    Animator::shared().advanceTime(0.45);
    EXPECT_EQ(animation->texture(), frames[1]);
    animation->setLoop(false);
    Animator::shared().advanceTime(5);
    EXPECT_EQ(animation->texture(), frames[2]);
    // Stopping goes back to the first frame, and time that passes afterwards does not move it.
    animation->stop();
    Animator::shared().advanceTime(0.15);
    EXPECT_EQ(animation->texture(), frames[0]);
}
