// Popup menus, drawn by the page.
"use strict";

const OrvelinMenu = (() => {
    // A popup menu over everything else, until an entry is chosen (its
    // identifier) or it is left (0): by Escape, a click elsewhere or Tab.
    function showMenu(records, x, y) {
        return new Promise((resolve) => {
            const layer = document.createElement("dialog");
            layer.className = "menu-layer";
            const menu = document.createElement("div");
            menu.className = "menu";
            menu.setAttribute("role", "menu");
            // The page's one popup menu is a dialog's system menu.
            menu.setAttribute("aria-label", OrvelinDialogs.kSystemMenuName);
            menu.style.left = `${x - window.scrollX}px`;
            menu.style.top = `${y - window.scrollY}px`;
            const items = [];
            const done = (id) => {
                layer.close();
                layer.remove();
                resolve(id);
            };
            for (const record of records.split("\x1e")) {
                if (record === "") {
                    continue;
                }
                const [id, text, greyed] = record.split("\x1f");
                if (id === "0") {
                    const line = document.createElement("div");
                    line.className = "separator";
                    line.setAttribute("role", "separator");
                    menu.append(line);
                    continue;
                }
                const [label, shortcut] = text.split("\t");
                const item = document.createElement("div");
                item.setAttribute("role", "menuitem");
                item.tabIndex = -1;
                item.dataset.command = id;
                const name = document.createElement("span");
                name.textContent = label.replace(/&(.)/g, "$1");
                item.append(name);
                // A screen reader reads the name alone, and the shortcut as
                // the entry's shortcut.
                item.setAttribute("aria-label", name.textContent);
                if (shortcut) {
                    item.setAttribute("aria-keyshortcuts", shortcut.replace(/\s+/g, ""));
                    const keys = document.createElement("span");
                    keys.className = "shortcut";
                    keys.textContent = shortcut;
                    item.append(keys);
                }
                // A greyed entry is shown and can have the focus, but is
                // not chosen: the menu stays open, as on the desktop.
                const choose = () => {
                    if (greyed === undefined) {
                        done(Number(id));
                    }
                };
                if (greyed !== undefined) {
                    item.setAttribute("aria-disabled", "true");
                }
                item.orvelinChoose = choose;
                item.addEventListener("click", choose);
                item.addEventListener("mousemove", () => item.focus());
                items.push(item);
                menu.append(item);
            }
            layer.addEventListener("cancel", (event) => {
                event.preventDefault();
                done(0);
            });
            layer.addEventListener("mousedown", (event) => {
                if (!menu.contains(event.target)) {
                    event.preventDefault();
                    done(0);
                }
            });
            layer.addEventListener("contextmenu", (event) => event.preventDefault());
            layer.addEventListener("keydown", (event) => {
                const at = items.indexOf(document.activeElement);
                if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                    event.preventDefault();
                    const step = event.key === "ArrowDown" ? 1 : items.length - 1;
                    items[(at + step + items.length) % items.length].focus();
                } else if (event.key === "Enter" && at >= 0) {
                    event.preventDefault();
                    items[at].orvelinChoose();
                } else if (event.key === "Escape" || event.key === "Tab" ||
                           (event.altKey && event.code === "Space")) {
                    event.preventDefault();
                    done(0);
                }
            });
            layer.append(menu);
            document.body.append(layer);
            layer.showModal();
            // Inside the window, however near its edge it was asked for.
            const box = menu.getBoundingClientRect();
            menu.style.left = `${Math.max(0, Math.min(box.left, innerWidth - box.width))}px`;
            menu.style.top = `${Math.max(0, Math.min(box.top, innerHeight - box.height))}px`;
            if (items.length > 0) {
                items[0].focus();
            }
        });
    }

    return {showMenu};
})();
