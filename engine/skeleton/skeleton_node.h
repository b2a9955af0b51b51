#pragma once
// A skeletal-animation node: a skeleton file posed by animations on numbered tracks and drawn with the
// regions of its atlas. Node space is skeleton space: the skeleton's origin sits at the node's position,
// and children are placed relative to it.
#include "engine/core/node.h"
#include "engine/skeleton/animation_tracks.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_pose.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SkeletonNode : public Node {
public:
    // Files are bare names found through the search paths. A missing file gives null and is remembered
    // as missing; a damaged one gives null with a message on stderr.
    static std::unique_ptr<SkeletonNode> create(const std::string& skeletonFile, const std::string& atlasFile,
                                                float scale = 1.0f);
    SkeletonNode(std::shared_ptr<const skel::SkeletonData> data, std::shared_ptr<const skel::Atlas> atlas);

    const char* typeName() const override { return "Skeleton"; }

    // Unknown animation names (and negative tracks) change nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    // The animation current on a track, empty when none.
    std::string currentAnimation(int track) const;
    // Seconds; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;

    // Null for an unknown name. The slot's alpha multiplies everything it draws.
    skel::SlotPose* findSlot(const std::string& name);
    void setSlotAlpha(const std::string& name, float alpha);
    // 0 for an unknown name.
    float getSlotAlpha(const std::string& name) const;
    // The attachment the slot shows now, empty for none or an unknown name.
    std::string slotAttachment(const std::string& name) const;

    // The setup pose's box in node space: the file's header box, or the attachments' extent when the
    // header gives no size.
    const Rect& setupBounds() const { return setupBounds_; }
    Rect getBoundingBox() const override;

    const skel::SkeletonPose& pose() const { return pose_; }
    const skel::SkeletonData& data() const { return pose_.data(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    // An attachment tied to its atlas region, with its corners in its bone's space, bottom-left first.
    struct Binding {
        const skel::AtlasRegion* region = nullptr;
        const Texture* texture = nullptr;
        Vec2 corners[4];
    };

    void bindAttachments();
    void repose();
    Rect attachmentsExtent() const;

    std::shared_ptr<const skel::Atlas> atlas_;
    skel::SkeletonPose pose_;
    skel::AnimationTracks tracks_;
    std::vector<std::vector<Binding>> bindings_; // per slot, per attachment
    Rect setupBounds_;
};

} // namespace eng
