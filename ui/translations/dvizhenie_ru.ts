<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ScreenReaderText</name>
    <message>
        <source>Time between the first circle&apos;s steps, from %1 to %2 milliseconds</source>
        <extracomment>Description of the scroll bar that sets the first circle&apos;s timer interval; %1 and %2 are its least and greatest position</extracomment>
        <translation>Время между шагами первого круга, от %1 до %2 миллисекунд</translation>
    </message>
    <message>
        <source>Time between the second circle&apos;s steps, from %1 to %2 milliseconds</source>
        <extracomment>Description of the scroll bar that sets the second circle&apos;s timer interval; %1 and %2 are its least and greatest position</extracomment>
        <translation>Время между шагами второго круга, от %1 до %2 миллисекунд</translation>
    </message>
    <message>
        <source>Pixels per step, from %1 to %2</source>
        <extracomment>Description of the four spin edits that set how far a circle moves at each tick of its timer, horizontally or vertically; %1 and %2 are the least and greatest step</extracomment>
        <translation>Пикселей за шаг, от %1 до %2</translation>
    </message>
    <message>
        <source>Start the first circle</source>
        <extracomment>Name of the button captioned &quot;Пуск&quot; (Start) beside the first circle&apos;s interval</extracomment>
        <translation>Пуск первого круга</translation>
    </message>
    <message>
        <source>Starts the first circle&apos;s timer</source>
        <extracomment>Description of the first circle&apos;s &quot;Пуск&quot; (Start) button</extracomment>
        <translation>Запускает таймер первого круга</translation>
    </message>
    <message>
        <source>Stop the first circle</source>
        <extracomment>Name of the button captioned &quot;Стоп&quot; (Stop) beside the first circle&apos;s interval</extracomment>
        <translation>Стоп первого круга</translation>
    </message>
    <message>
        <source>Stops the first circle&apos;s timer</source>
        <extracomment>Description of the first circle&apos;s &quot;Стоп&quot; (Stop) button</extracomment>
        <translation>Останавливает таймер первого круга</translation>
    </message>
    <message>
        <source>Field</source>
        <extracomment>Name of the rectangle on the left of the window that holds the two circles</extracomment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>The field in which the circles move</source>
        <extracomment>Description of the rectangle on the left of the window that holds the two circles</extracomment>
        <translation>Поле, в котором движутся круги</translation>
    </message>
    <message>
        <source>First circle</source>
        <extracomment>Name of the circle that starts fuchsia; a screen reader tells its colour after it</extracomment>
        <translation>Первый круг</translation>
    </message>
    <message>
        <source>Second circle</source>
        <extracomment>Name of the blue circle; a screen reader tells its colour after it</extracomment>
        <translation>Второй круг</translation>
    </message>
    <message>
        <source>Start the second circle</source>
        <extracomment>Name of the button captioned &quot;Пуск&quot; (Start) beside the second circle&apos;s interval</extracomment>
        <translation>Пуск второго круга</translation>
    </message>
    <message>
        <source>Starts the second circle&apos;s timer</source>
        <extracomment>Description of the second circle&apos;s &quot;Пуск&quot; (Start) button</extracomment>
        <translation>Запускает таймер второго круга</translation>
    </message>
    <message>
        <source>Stop the second circle</source>
        <extracomment>Name of the button captioned &quot;Стоп&quot; (Stop) beside the second circle&apos;s interval</extracomment>
        <translation>Стоп второго круга</translation>
    </message>
    <message>
        <source>Stops the second circle&apos;s timer</source>
        <extracomment>Description of the second circle&apos;s &quot;Стоп&quot; (Stop) button</extracomment>
        <translation>Останавливает таймер второго круга</translation>
    </message>
    <message>
        <source>First circle&apos;s interval in milliseconds</source>
        <extracomment>Name of the scroll bar that sets the first circle&apos;s timer interval</extracomment>
        <translation>Интервал первого круга в миллисекундах</translation>
    </message>
    <message>
        <source>Second circle&apos;s interval in milliseconds</source>
        <extracomment>Name of the scroll bar that sets the second circle&apos;s timer interval</extracomment>
        <translation>Интервал второго круга в миллисекундах</translation>
    </message>
    <message>
        <source>First circle&apos;s horizontal step</source>
        <extracomment>Name of the spin edit under &quot;Шаг по горизонтали&quot; (Horizontal step), on the left</extracomment>
        <translation>Шаг первого круга по горизонтали</translation>
    </message>
    <message>
        <source>First circle&apos;s vertical step</source>
        <extracomment>Name of the spin edit under &quot;Шаг по вертикали&quot; (Vertical step), on the left</extracomment>
        <translation>Шаг первого круга по вертикали</translation>
    </message>
    <message>
        <source>Second circle&apos;s horizontal step</source>
        <extracomment>Name of the spin edit under &quot;Шаг по горизонтали&quot; (Horizontal step), on the right</extracomment>
        <translation>Шаг второго круга по горизонтали</translation>
    </message>
    <message>
        <source>Second circle&apos;s vertical step</source>
        <extracomment>Name of the spin edit under &quot;Шаг по вертикали&quot; (Vertical step), on the right</extracomment>
        <translation>Шаг второго круга по вертикали</translation>
    </message>
</context>
</TS>
