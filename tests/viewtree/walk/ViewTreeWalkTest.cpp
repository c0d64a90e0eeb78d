#include "viewtree/walk/ViewTreeWalk.h"
#include "viewtree/attributes/UIView+AttributeValue.h"
#include "viewtree/attributes/XMLAttributeLists.h"
#include "viewtree/build/XMLAttributeProviders.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewReading.h"
#include "viewtree/walk/ViewTreeOutput.h"

#include "support/PlayerBackedView.h"
#include "support/ViewBuilding.h"
#include "support/WindowTest.h"
#include "support/agent/HostVideoView.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerLayer.h>
#include <Foundation/NSURL.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// The basic and geometry attributes of every view.
class BasicAndGeometryReader final : public ElementReader {
public:
    void readAttributes(ViewReading& reading, ElementAttributes& attributes) override
    {
        attributeValues(reading, basicAttributes, attributes);
        attributeValues(reading, geometryAttributes, attributes);
    }
};

// Keeps what a walk gives it: the events in order, and each element's attributes with the view
// whose reading came with them.
class RecordingOutput final : public ViewTreeOutput {
public:
    struct Element {
        UIView* view;
        XMLAttributeMap attributes;
    };

    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override
    {
        events.push_back("<" + reading.className());
        elements.push_back({&reading.view(), attributes.map()});
        return reading.className() == stopAt ? WalkOn::stop : WalkOn::intoChildren;
    }
    void closeElement(ViewReading& reading) override { events.push_back("/" + reading.className()); }

    std::string stopAt;
    std::vector<std::string> events;
    std::vector<Element> elements;
};

std::shared_ptr<AVPlayerLayer> playingLayer()
{
    auto player = std::make_shared<AVPlayer>(NSURL::URLWithString("https://media.example.test/clip"));
    player->play();
    return std::make_shared<AVPlayerLayer>(player);
}

// What each attribute of the lists reads for view alone, through a reading of its own.
XMLAttributeMap readAlone(UIView& view)
{
    XMLAttributeMap values;
    for (const auto& list : {std::vector<XMLAttribute>(basicAttributes.begin(), basicAttributes.end()),
             std::vector<XMLAttribute>(geometryAttributes.begin(), geometryAttributes.end())})
        for (const auto attribute : list)
            if (auto value = attributeValue(view, attribute))
                values.emplace(std::string(rawValue(attribute)), std::move(*value));
    return values;
}

} // namespace

class ViewTreeWalkTest : public WindowTest { };

TEST_F(ViewTreeWalkTest, NoViewReadsAnAnswerWorkedOutForAnother)
{
    // Neighbours in document order that differ in every answer a reading keeps: class name,
    // video or not, frame.
    const auto video = std::make_shared<UIView>(CGRectMake(10, 20, 300, 200));
    window_->addSubview(video);
    const auto layer = playingLayer();
    video->layer()->addSublayer(layer);
    const auto plain = std::make_shared<UIView>(CGRectMake(400, 20, 30, 40));
    window_->addSubview(plain);
    const auto label = std::make_shared<UILabel>(CGRectMake(5, 6, 70, 8));
    label->setText("Below the plain view");
    plain->addSubview(label);
    const auto second = std::make_shared<UIView>(CGRectMake(0, 500, 10, 10));
    window_->addSubview(second);
    const auto host = std::make_shared<HostVideoView>(CGRectMake(20, 600, 40, 30));
    host->state = 1;
    host->duration = 90'000;
    host->position = 1'500;
    host->url = "host://movie";
    window_->addSubview(host);
    const auto last = std::make_shared<UIView>(CGRectMake(0, 700, 10, 10));
    window_->addSubview(last);

    BasicAndGeometryReader reader;
    const auto walkOnce = [&] {
        RecordingOutput output;
        EXPECT_TRUE(walkViewTree(*window_, {}, &reader, output));
        return output.elements;
    };
    const auto expectEachViewsOwn = [&](const std::vector<RecordingOutput::Element>& elements) {
        const std::vector<UIView*> order {
            window_.get(), video.get(), plain.get(), label.get(), second.get(), host.get(), last.get()};
        ASSERT_EQ(elements.size(), order.size());
        for (std::size_t index = 0; index < order.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(elements[index].view, order[index]);
            EXPECT_EQ(elements[index].attributes, readAlone(*order[index]));
        }
    };
    const auto first = walkOnce();
    expectEachViewsOwn(first);
    EXPECT_EQ(first[1].attributes.at("name"), "VideoPlayer");
    EXPECT_EQ(first[2].attributes.at("name"), "UIView");
    EXPECT_EQ(first[2].attributes.at("flag"), "32");
    EXPECT_EQ(first[5].attributes.at("videoUrl"), "host://movie");
    EXPECT_EQ(first[6].attributes.count("videoUrl"), 0u);

    // Between two walks the answers change; the second walk reads them anew.
    second->layer()->addSublayer(layer);
    plain->setFrame(CGRectMake(1, 2, 3, 4));
    const auto again = walkOnce();
    expectEachViewsOwn(again);
    EXPECT_EQ(again[1].attributes.at("name"), "UIView");
    EXPECT_EQ(again[4].attributes.at("name"), "VideoPlayer");
    EXPECT_EQ(again[2].attributes.at("left"), "1.0");
    EXPECT_EQ(again[3].attributes.at("leftAbsolute"), "6.0");
}

TEST_F(ViewTreeWalkTest, ElementsOpenInDocumentOrderAndCloseAfterTheirChildrenUntilTheOutputStops)
{
    const auto row = addTo<UIView>(window_);
    addTo<UILabel>(row);
    addTo<UIView>(addTo<UIView>(row));
    addTo<UILabel>(window_);

    RecordingOutput output;
    EXPECT_EQ(walkViewTree(*window_, {}, nullptr, output), 4u);
    EXPECT_EQ(output.events,
        (std::vector<std::string> {"<UIWindow", "<UIView", "<UILabel", "/UILabel", "<UIView", "<UIView",
            "/UIView", "/UIView", "/UIView", "<UILabel", "/UILabel", "/UIWindow"}));

    RecordingOutput stopping;
    stopping.stopAt = "UILabel";
    walkViewTree(*window_, {}, nullptr, stopping);
    EXPECT_EQ(stopping.events, (std::vector<std::string> {"<UIWindow", "<UIView", "<UILabel"}));

    RecordingOutput alone;
    ViewTreeRules startViewOnly;
    startViewOnly.startViewOnly = true;
    EXPECT_EQ(walkViewTree(*window_, startViewOnly, nullptr, alone), 1u);
    EXPECT_EQ(alone.events, (std::vector<std::string> {"<UIWindow", "/UIWindow"}));
}

TEST_F(ViewTreeWalkTest, NoElementDeeperThanTheLimitIsOpenedAndTheDepthSaysThereWere)
{
    std::shared_ptr<UIView> parent = window_;
    for (int level = 1; level < 6; ++level)
        parent = addTo<UIView>(parent);
    ViewTreeRules limited;
    limited.depthLimit = 3;

    RecordingOutput output;
    EXPECT_EQ(walkViewTree(*window_, limited, nullptr, output), 4u);
    EXPECT_EQ(output.elements.size(), 3u);

    limited.depthLimit = 6;
    RecordingOutput whole;
    EXPECT_EQ(walkViewTree(*window_, limited, nullptr, whole), 6u);
    EXPECT_EQ(whole.elements.size(), 6u);
}

TEST_F(ViewTreeWalkTest, AWalkFindsPlayerLayersAmongSublayersAsTheSearchAloneDoes)
{
    // A subview backed by a player layer, among others.
    const auto backedParent = addTo<UIView>(window_);
    addTo<UIView>(backedParent);
    addTo<PlayerBackedView>(backedParent);
    addTo<UILabel>(backedParent);
    // A player layer of its own between its subviews' layers.
    const auto layerParent = addTo<UIView>(window_);
    addTo<UIView>(layerParent);
    addTo<UIView>(layerParent);
    layerParent->layer()->insertSublayer(playingLayer(), 1);
    // Neither: a plain layer of its own, plain subviews.
    const auto plainParent = addTo<UIView>(window_);
    addTo<UIView>(plainParent);
    plainParent->layer()->insertSublayer(std::make_shared<CALayer>(), 0);

    BasicAndGeometryReader reader;
    RecordingOutput output;
    ASSERT_TRUE(walkViewTree(*window_, {}, &reader, output));
    std::map<UIView*, std::string> names;
    for (const auto& element : output.elements) {
        EXPECT_EQ(element.attributes, readAlone(*element.view));
        names[element.view] = element.attributes.at("name");
    }
    EXPECT_EQ(names[backedParent.get()], "VideoPlayer");
    EXPECT_EQ(names[layerParent.get()], "VideoPlayer");
    EXPECT_EQ(names[plainParent.get()], "UIView");
    EXPECT_EQ(names[backedParent->subviews()[1].get()], "PlayerBackedView") << "its own layer is no sublayer";
}
