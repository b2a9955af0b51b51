#pragma once
// What the cleaning layer asks of the level it lies in, and all it knows of it: the layer runs the trash,
// the bin and the panel tools by itself, and says when its part is over.

class CleaningHost {
public:
    // The panel tools' stages are over and the level goes on with its own tasks.
    virtual void addedTask() = 0;
    // The cleaning layer has finished the level: the level-complete panel shows and the level is kept clean.
    virtual void viewComplete() = 0;

protected:
    ~CleaningHost() = default;
};
