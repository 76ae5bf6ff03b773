// The dialogs' face, and its measuring for the program's dialog units.
"use strict";

const OrvelinFace = (() => {
    // The Song-style subset that the site carries, then the visitor's own
    // Song faces.
    const kFaces = '"Orvelin Song", "SimSun", "宋体", "AR PL UMing CN", "AR PL UMing", serif';

    function measureText(pixelSize) {
        const canvas = document.createElement("canvas");
        const context = canvas.getContext("2d");
        context.font = `${pixelSize}px ${kFaces}`;
        const metrics = context.measureText(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
        return [Math.round(metrics.width), Math.round(height)];
    }

    // The dialogs' face is asked for as soon as the page side runs, and
    // measured at the templates' size (9 points at the page's 96 pixels per
    // inch) as soon as it is there, while the program's module is still on
    // its way, so that the program's first dialog waits for neither. Should
    // the face not come, the visitor's faces are measured when asked.
    const kTemplatePixelSize = 12;
    const measured = new Map();
    const face = document.fonts.load(`${kTemplatePixelSize}px "Orvelin Song"`).then(() => {
        measured.set(kTemplatePixelSize, measureText(kTemplatePixelSize));
    }, () => {});

    function measureFont(pixelSize) {
        return measured.get(pixelSize) ?? measureText(pixelSize);
    }

    return {kFaces, face, measureFont};
})();
