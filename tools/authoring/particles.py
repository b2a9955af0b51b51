"""The particle emitters, written as XML property lists into assets/particles/ (the engine's particle
format: gravity mode, degrees counter-clockwise with y up, the rate is maxParticles / lifespan).

Bursts that the game removes when finished have a short positive duration; emitters that the game
restarts on every rubbing period emit for a little less than that period."""
import os

BASE = {
    "emitterType": 0, "maxParticles": 50, "duration": -1, "particleLifespan": 1.0, "particleLifespanVariance": 0.2,
    "angle": 90, "angleVariance": 20, "sourcePositionVariancex": 0, "sourcePositionVariancey": 0,
    "speed": 100, "speedVariance": 20, "gravityx": 0, "gravityy": 0, "radialAcceleration": 0,
    "radialAccelVariance": 0, "tangentialAcceleration": 0, "tangentialAccelVariance": 0,
    "startParticleSize": 32, "startParticleSizeVariance": 8, "finishParticleSize": 8, "finishParticleSizeVariance": 4,
    "rotationStart": 0, "rotationStartVariance": 0, "rotationEnd": 0, "rotationEndVariance": 0,
    "startColorRed": 1, "startColorGreen": 1, "startColorBlue": 1, "startColorAlpha": 1,
    "startColorVarianceRed": 0, "startColorVarianceGreen": 0, "startColorVarianceBlue": 0, "startColorVarianceAlpha": 0,
    "finishColorRed": 1, "finishColorGreen": 1, "finishColorBlue": 1, "finishColorAlpha": 0,
    "finishColorVarianceRed": 0, "finishColorVarianceGreen": 0, "finishColorVarianceBlue": 0,
    "finishColorVarianceAlpha": 0, "blendFuncSource": 770, "blendFuncDestination": 771,
    "textureFileName": "particle_star.png",
}

ADD = {"blendFuncSource": 770, "blendFuncDestination": 1}


def rgb(prefix, r, g, b, a):
    return {f"{prefix}Red": r, f"{prefix}Green": g, f"{prefix}Blue": b, f"{prefix}Alpha": a}


EMITTERS = {
    # Stars twinkling over the loading screen.
    "BgStar.plist": dict(ADD, maxParticles=40, particleLifespan=2.5, particleLifespanVariance=0.8, angleVariance=180,
                         speed=12, speedVariance=6, sourcePositionVariancex=500, sourcePositionVariancey=170,
                         startParticleSize=34, finishParticleSize=10, rotationEnd=180, rotationEndVariance=90,
                         **rgb("startColor", 1, 0.95, 0.6, 1), **rgb("finishColor", 1, 1, 1, 0)),
    # The sparkly trail behind the home screen's bouncing character.
    "bhavandar.plist": dict(ADD, maxParticles=70, particleLifespan=1.2, angle=270, angleVariance=40, speed=70,
                            gravityy=-120, startParticleSize=30, finishParticleSize=6,
                            **rgb("startColor", 1, 0.6, 0.9, 1), **rgb("startColorVariance", 0.3, 0.4, 0.3, 0),
                            **rgb("finishColor", 1, 1, 0.6, 0)),
    # Snow falling from the top edge of the home screen and the level map.
    "SnowParticle.plist": dict(maxParticles=90, particleLifespan=9, particleLifespanVariance=2, angle=270,
                               angleVariance=10, speed=70, speedVariance=25, sourcePositionVariancex=560,
                               startParticleSize=16, startParticleSizeVariance=8, finishParticleSize=12,
                               textureFileName="particle_snow.png", **rgb("startColor", 1, 1, 1, 0.9),
                               **rgb("finishColor", 1, 1, 1, 0.5)),
    # The golden burst when a piece of dirt, a trash item or a puzzle piece is done.
    "Tool_Completion.plist": dict(ADD, maxParticles=80, duration=0.15, particleLifespan=0.9, particleLifespanVariance=0.3,
                                  angleVariance=180, speed=240, speedVariance=90, gravityy=-280,
                                  startParticleSize=52, startParticleSizeVariance=14, finishParticleSize=10,
                                  rotationEnd=360,
                                  **rgb("startColor", 1, 0.85, 0.3, 1), **rgb("startColorVariance", 0, 0.15, 0.2, 0),
                                  **rgb("finishColor", 1, 1, 1, 0)),
    # Confetti over the whole screen when a level is clean.
    "View_Completion.plist": dict(maxParticles=220, duration=0.4, particleLifespan=2.2, particleLifespanVariance=0.5,
                                  angleVariance=70, speed=560, speedVariance=160, gravityy=-520,
                                  sourcePositionVariancex=80, startParticleSize=26, startParticleSizeVariance=8,
                                  finishParticleSize=20, rotationEnd=720, rotationEndVariance=360,
                                  textureFileName="particle_confetti.png", **rgb("startColor", 0.6, 0.6, 0.6, 1),
                                  **rgb("startColorVariance", 0.4, 0.4, 0.4, 0), **rgb("finishColor", 1, 1, 1, 0.2)),
    # The spray bottle's mist; its node is turned 180 degrees, so angle 0 sprays out of the nozzle.
    "Spray.plist": dict(maxParticles=60, duration=0.5, particleLifespan=0.45, particleLifespanVariance=0.1, angle=0,
                        angleVariance=12, speed=300, speedVariance=60, startParticleSize=14, finishParticleSize=40,
                        textureFileName="particle_drop.png", **rgb("startColor", 0.6, 0.85, 1, 0.9),
                        **rgb("finishColor", 0.8, 0.95, 1, 0)),
    # Dust puffs from the broom's bristles.
    "Broom.plist": dict(maxParticles=30, duration=0.5, particleLifespan=0.7, angleVariance=70, speed=60,
                        speedVariance=20, gravityy=30, sourcePositionVariancex=20, startParticleSize=24,
                        finishParticleSize=50, textureFileName="particle_dust.png",
                        **rgb("startColor", 0.65, 0.58, 0.48, 0.8), **rgb("finishColor", 0.75, 0.7, 0.6, 0)),
    # The leaf blower's stream of air, shown while the blower is held.
    "blower.plist": dict(maxParticles=60, particleLifespan=0.5, angle=180, angleVariance=8, speed=420,
                         speedVariance=60, startParticleSize=12, finishParticleSize=36,
                         textureFileName="particle_dust.png", **rgb("startColor", 1, 1, 1, 0.6),
                         **rgb("finishColor", 1, 1, 1, 0)),
    # Soap bubbles rising from the sponge.
    "bubble.plist": dict(maxParticles=30, particleLifespan=1.3, particleLifespanVariance=0.3, angleVariance=50,
                         speed=70, speedVariance=20, gravityy=40, sourcePositionVariancex=30, startParticleSize=26,
                         startParticleSizeVariance=10, finishParticleSize=34, textureFileName="particle_bubble.png",
                         **rgb("startColor", 1, 1, 1, 0.9), **rgb("finishColor", 1, 1, 1, 0)),
    # A found word: stars over its grid row.
    "WordComplete.plist": dict(ADD, maxParticles=50, duration=0.3, particleLifespan=0.8, angleVariance=180, speed=200,
                               speedVariance=60, sourcePositionVariancex=60, startParticleSize=30,
                               finishParticleSize=4, **rgb("startColor", 0.5, 0.9, 1, 1),
                               **rgb("startColorVariance", 0.3, 0.1, 0, 0), **rgb("finishColor", 1, 1, 1, 0)),
    # A finished word level: hearts and confetti.
    "GameComplete.plist": dict(maxParticles=160, duration=0.8, particleLifespan=2.0, particleLifespanVariance=0.4,
                               angleVariance=180, speed=320, speedVariance=100, gravityy=-200,
                               startParticleSize=34, finishParticleSize=18, textureFileName="particle_heart.png",
                               **rgb("startColor", 1, 0.4, 0.6, 1), **rgb("startColorVariance", 0, 0.3, 0.3, 0),
                               **rgb("finishColor", 1, 0.8, 0.9, 0)),
    # The sparkle on a letter shown by a hint.
    "Hint.plist": dict(ADD, maxParticles=30, duration=0.2, particleLifespan=0.6, angleVariance=180, speed=120,
                       speedVariance=40, startParticleSize=40, finishParticleSize=4,
                       textureFileName="particle_spark.png", **rgb("startColor", 1, 0.95, 0.5, 1),
                       **rgb("finishColor", 1, 1, 1, 0)),
}


def plist(values):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(values):
        v = values[key]
        lines.append(f"    <key>{key}</key>")
        if isinstance(v, str):
            lines.append(f"    <string>{v}</string>")
        elif isinstance(v, int):
            lines.append(f"    <integer>{v}</integer>")
        else:
            lines.append(f"    <real>{v:g}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def write_files(assets):
    folder = os.path.join(assets, "particles")
    os.makedirs(folder, exist_ok=True)
    for name, values in EMITTERS.items():
        with open(os.path.join(folder, name), "w") as fh:
            fh.write(plist(dict(BASE, **values)))
