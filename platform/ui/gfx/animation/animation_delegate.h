#ifndef UI_GFX_ANIMATION_ANIMATION_DELEGATE_H_
#define UI_GFX_ANIMATION_ANIMATION_DELEGATE_H_

namespace gfx {

class Animation;

// Told of an animation's steps and its end. An animation may be deleted from
// inside these calls.
class AnimationDelegate {
 public:
  virtual ~AnimationDelegate() = default;

  // The animation reached its end.
  virtual void AnimationEnded(const Animation* animation) {}
  // The animation moved one step.
  virtual void AnimationProgressed(const Animation* animation) {}
  // The animation was stopped before its end.
  virtual void AnimationCanceled(const Animation* animation) {}
};

}  // namespace gfx

#endif  // UI_GFX_ANIMATION_ANIMATION_DELEGATE_H_
