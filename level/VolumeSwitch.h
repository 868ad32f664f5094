// The sound and music switches of the pause and settings overlays (a switch makes the
// volume 0, or full from 0), and the volume's one setter, which applies it to the channel
// and saves it in the profile at once.
#pragma once

class MButton;
class MScene;

enum class VolumeKind { Sound, Music };

// Flips the volume, saves it, dims the button when off, then clicks at the new sound
// volume (so switching the sound off is silent).
void switchVolume(MScene& screen, MButton* button, VolumeKind kind);
// The button's look for the current volume: half alpha when off.
void showVolume(MButton* button, VolumeKind kind);
// The volume now, 0 to 1.
float volumeOf(VolumeKind kind);
// Applies and saves a volume (clamped to 0..1).
void setVolume(VolumeKind kind, float v);
