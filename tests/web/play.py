"""Steps of a player who uses touches alone, shared by the page and the headless host: each driver
answers query(line) with the protocol's JSON and takes tap, drag and wait."""


def one(driver, selector):
    found = driver.query(f"find {selector}")
    if len(found) != 1:
        raise AssertionError(f"find {selector}: {len(found)} matches")
    return found[0]


def centre(node):
    x, y, w, h = node["world"]
    return x + w / 2, y + h / 2


def tap_node(driver, selector):
    driver.tap(*centre(one(driver, selector)))


def open_map(driver):
    driver.wait_scene("Home", 60)
    driver.wait_for(lambda: driver.query("find image=HomePlay.png"), 10, "the play button")
    # The home screen takes no touches for a moment after it opens.
    driver.wait(1)
    tap_node(driver, "image=HomePlay.png")
    driver.wait_scene("LevelScreen", 30)
    settle_map(driver)


def settle_map(driver):
    # The map scrolls through the whole landscape by itself at first; the icons stand still after.
    last, still = None, 0

    def stopped():
        nonlocal last, still
        icons = driver.query("find image=Level1_0.png") or driver.query("find image=Level1_1.png")
        x = icons[0]["world"][0] if icons else None
        still = still + 1 if x is not None and last is not None and abs(x - last) < 0.01 else 0
        last = x
        return still >= 5

    driver.wait_for(stopped, 40, "the map to stop scrolling")


def icon(driver, level):
    found = driver.query(f"find image=Level{level}_0.png") or driver.query(f"find image=Level{level}_1.png")
    if not found:
        raise AssertionError(f"no map icon for level {level}")
    return found[0]


def tap_map_icon(driver, level):
    """Drags the map by touch until the level's icon is on the screen, then taps it."""
    for _ in range(30):
        x, y = centre(icon(driver, level))
        if 120 <= x <= 904:
            driver.tap(x, y)
            return
        by = max(-700, min(700, 512 - x))
        start = 900 if by < 0 else 124
        driver.drag(start, 400, start + by, 400, 20)
        driver.wait(0.5)
    raise AssertionError(f"could not bring the icon of level {level} onto the screen")


def bin_count(driver):
    labels = [n for n in driver.query("find type=Label") if (n["text"] or "").isdigit()]
    if len(labels) != 1:
        raise AssertionError(f"the bin's count: {len(labels)} number labels")
    return int(labels[0]["text"])


def bin_at_rest(driver):
    front = {"x": None}

    def rested():
        x = one(driver, "image=dustbeenUp.png")["world"][0]
        done = front["x"] is not None and abs(x - front["x"]) < 0.01 and x + 50 < 1024
        front["x"] = x
        return done

    driver.wait_for(rested, 30, "the bin to roll in")


def throw_trash(driver, image):
    """Drags one piece of trash onto the bin's rim: the held piece shows 80 units above the finger."""
    x, y = centre(one(driver, f"image={image}"))
    bx, by, bw, bh = one(driver, "image=dustbeenUp.png")["world"]
    driver.drag(x, y, bx + 0.25 * bw, by + 0.875 * bh - 80, 8)
