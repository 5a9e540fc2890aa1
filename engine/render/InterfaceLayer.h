#pragma once
// The interface drawn over the world, as the renderer sees it. The renderer
// lays it out once a frame before drawing and draws its pieces (the canvases)
// after the world of the camera they belong to, and the screen's own pieces
// over everything; what the pieces are is the interface's business. The
// interface fills this hook in when the engine starts; without one the
// renderer draws the world alone.
namespace engine {

class Camera;
class DrawList;

class InterfaceLayer {
  public:
    // Takes each piece's drawing as soon as it is made.
    class Sink {
      public:
        virtual void Take(const DrawList& list) = 0;

      protected:
        ~Sink() = default;
    };

    virtual ~InterfaceLayer() = default;
    // Places the interface for this frame's changes and window size.
    virtual void Layout() = 0;
    // Draws, back to front, each piece that belongs to `camera` (null: the
    // pieces over everything), each into `list` cleared first, handing the
    // list to `sink` after each.
    virtual void Draw(const Camera* camera, DrawList& list, Sink& sink) = 0;

    // The layer the renderer draws; null until one is set.
    static InterfaceLayer* Current() { return current_; }
    static void SetCurrent(InterfaceLayer* layer) { current_ = layer; }

  private:
    static inline InterfaceLayer* current_ = nullptr;
};

}  // namespace engine
