// The sound and music switches of the pause and settings overlays: a volume is only
// ever 0 or 1 through them, saved in the profile at once.
#pragma once

class MButton;
class MScene;

enum class VolumeKind { Sound, Music };

// Flips the volume, saves it, dims the button when off, then clicks at the new sound
// volume (so switching the sound off is silent).
void switchVolume(MScene& screen, MButton* button, VolumeKind kind);
// The button's look for the current volume: half alpha when off.
void showVolume(MButton* button, VolumeKind kind);
