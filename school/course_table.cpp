// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/course_table.hpp"

#include "platform/phrase.hpp"

namespace kite {

namespace {

using S = GameState;

// 社交 and 道德 share their bad-day line.
constexpr Template teacherBoasts =
    T("course.teacher_boasts", "哼!老师只会吹牛,不如想想灵儿..嘻..灵儿..哈..!(*_*)");

}  // namespace

// Each row gives its button, caption and course code (1 to 6 in row order), the two abilities a
// good day raises and the two a bad day lowers (nullptr for none), then its good-day and bad-day
// lines. For example 政治, code 2, raises cultivation and temperament and lowers charm and looks,
// while 艺术 and 道德 raise one ability and lower one; 社交 and 道德 share the teacherBoasts line.
const std::array<Course, 6> CourseTable = {{
    // button      caption  id  start text
    //   raised                          lowered
    //   good day / bad day
    {"Command5", "文理", 1, T("course.science.start", "开始学习<<文理>>科目..."), &S::intellect,
     nullptr, &S::temperament, &S::sociability,
     T("course.science.good", "除禾日当午,汗滴...其实听听还是蛮有趣的嘛!(^o^)"),
     T("course.science.bad", "(上课睡觉,梦里偷笑..)灵儿..嘻..灵儿..哈..!(*_*)")},
    {"Command6", "政治", 2, T("course.politics.start", "开始学习<<政治>>科目..."), &S::cultivation,
     &S::temperament, &S::charm, &S::looks,
     T("course.politics.good", "社会主义以市场经济...其实听听还是蛮有趣的嘛!(^o^)"),
     T("course.politics.bad", "看见<<哲学>>就讨厌,不如想想灵儿..嘻..灵儿..哈..!(*_*)")},
    {"Command7", "艺术", 3, T("course.art.start", "开始学习<<艺术>>科目..."), &S::temperament,
     nullptr, &S::cultivation, nullptr,
     T("course.art.good", "不同人的不同审美观...其实听听还是蛮有趣的嘛!(^o^)"),
     T("course.art.bad", "想到维娜斯就恶心,不如想想灵儿..嘻..灵儿..哈..!(*_*)")},
    {"Command8", "社交", 4, T("course.social.start", "开始学习<<社交>>科目..."), &S::sociability,
     nullptr, &S::temperament, &S::looks,
     T("course.social.good", "人与人的关系...其实听听还是蛮有趣的嘛!(^o^)"), teacherBoasts},
    {"Command9", "体育", 5, T("course.pe.start", "开始学习<<体育>>科目..."), &S::martial, &S::charm,
     &S::intellect, &S::cultivation,
     T("course.pe.good", "一.二.三..嗯?!好像腹肌又多了一块,哈!(^o^)"),
     T("course.pe.bad", "铛...哇~~(又把杠铃压在脚上了)~哇~~铛..!(*_*)")},
    {"Command10", "道德", 6, T("course.ethics.start", "开始学习<<道德>>科目..."), &S::cultivation,
     nullptr, &S::martial, nullptr,
     T("course.ethics.good", "孔子曰得道多助...其实听听还是蛮有趣的嘛!(^o^)"), teacherBoasts},
}};

// A linear search over the six rows that returns a pointer into the static table, valid for the
// whole program; any code other than 1 to 6 gives nullptr.
const Course* courseById(int id)
{
    for (const Course& course : CourseTable)
        if (course.id == id)
            return &course;
    return nullptr;
}

}  // namespace kite
