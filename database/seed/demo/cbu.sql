-- The commercial business package's sections on the CBU further details screen: material damage
-- (with its weekly loss of income, risk 5108), rental income and personal accident, and the
-- limits of one unit of each package type. The same package by units (SPC05) is sold as new
-- business, which a product whose code begins with "C" is not; its demo WIP, of Great Wall
-- Logistics, has a Shanghai showroom whose material damage holds one standard package of 2 units.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg,
                      effective_tm, market_segment_cd)
VALUES ('CHN001', 'SPC05', '09', 'PACKAGE', 'FRMLOCNGER', 'Business Package by Units', '单位制企业综合保险', 'CBU', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'SPC05');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, local_nm, form_cd,
                       mandatory_form_fg, indicator_cd)
VALUES ('CHN001', 'CBP01', '01', '2024-01-01T00:00:00.000', 'Material Damage', '物质损失', 'FRMCHNCBU', 'N', 'M'),
       ('CHN001', 'CBP01', '03', '2024-01-01T00:00:00.000', 'Rental Income', '租金收入', 'FRMCHNCBU', 'N', 'O'),
       ('CHN001', 'CBP01', '06', '2024-01-01T00:00:00.000', 'Personal Accident', '人身意外', 'FRMCHNCBU', 'N', 'O');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, local_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd)
VALUES ('CHN001', 'CBP01', '01', 1, '2024-01-01T00:00:00.000', 'Contents', '室内财产', '', 'N', 1, 0, 'M'),
       ('CHN001', 'CBP01', '01', 5108, '2024-01-01T00:00:00.000', 'Weekly Loss of Income', '每周收入损失', '', 'N', 2, 0,
        'M'),
       ('CHN001', 'CBP01', '03', 1, '2024-01-01T00:00:00.000', 'Rent Receivable', '应收租金', '', 'N', 1, 0, 'M'),
       ('CHN001', 'CBP01', '06', 1, '2024-01-01T00:00:00.000', 'Insured Persons', '被保险人', '', 'N', 1, 0, 'M');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'CBP01', 'P', 0, 'S', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'CBP01', 'P', 0, 'S', 3, 'O', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'CBP01', 'P', 0, 'S', 6, 'O', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'CBP01', 'S', 1, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'CBP01', 'S', 1, 'R', 5108, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'CBP01', 'S', 3, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'CBP01', 'S', 6, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
-- Material damage indemnifies up to 52 weeks and 5,000,000 in all, rental income up to 12 months
-- and 1,000,000; personal accident has no bound.
INSERT INTO tcbulol (ref_group_cd, product_cd, section_cd, pkg_type_cd, lol_per_unit_amt, wkly_lol_per_unit_amt,
                     prem_per_unit_amt, indemnity_limit, lol_amt_limit)
VALUES ('CHN001', 'CBP01', '01', 'DLX', 2000, 400, 60, 52, 5000000),
       ('CHN001', 'CBP01', '01', 'STD', 1000, 200, 35, 52, 5000000),
       ('CHN001', 'CBP01', '03', 'DLX', 2000, 0, 40, 12, 1000000),
       ('CHN001', 'CBP01', '03', 'STD', 1000, 0, 25, 12, 1000000),
       ('CHN001', 'CBP01', '06', 'DLX', 100000, 0, 120, 0, 0),
       ('CHN001', 'CBP01', '06', 'STD', 50000, 0, 80, 0, 0);

INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, local_nm, form_cd,
                       mandatory_form_fg, indicator_cd)
VALUES ('CHN001', 'SPC05', '01', '2024-01-01T00:00:00.000', 'Material Damage', '物质损失', 'FRMCHNCBU', 'N', 'M'),
       ('CHN001', 'SPC05', '03', '2024-01-01T00:00:00.000', 'Rental Income', '租金收入', 'FRMCHNCBU', 'N', 'O'),
       ('CHN001', 'SPC05', '06', '2024-01-01T00:00:00.000', 'Personal Accident', '人身意外', 'FRMCHNCBU', 'N', 'O');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, local_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd)
VALUES ('CHN001', 'SPC05', '01', 1, '2024-01-01T00:00:00.000', 'Contents', '室内财产', '', 'N', 1, 0, 'M'),
       ('CHN001', 'SPC05', '01', 5108, '2024-01-01T00:00:00.000', 'Weekly Loss of Income', '每周收入损失', '', 'N', 2, 0,
        'M'),
       ('CHN001', 'SPC05', '03', 1, '2024-01-01T00:00:00.000', 'Rent Receivable', '应收租金', '', 'N', 1, 0, 'M'),
       ('CHN001', 'SPC05', '06', 1, '2024-01-01T00:00:00.000', 'Insured Persons', '被保险人', '', 'N', 1, 0, 'M');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'SPC05', 'P', 0, 'S', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'SPC05', 'P', 0, 'S', 3, 'O', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'SPC05', 'P', 0, 'S', 6, 'O', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'SPC05', 'S', 1, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'SPC05', 'S', 1, 'R', 5108, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'SPC05', 'S', 3, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'SPC05', 'S', 6, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
-- Material damage indemnifies up to 52 weeks and 5,000,000 in all, rental income up to 12 months
-- and 1,000,000; personal accident has no bound.
INSERT INTO tcbulol (ref_group_cd, product_cd, section_cd, pkg_type_cd, lol_per_unit_amt, wkly_lol_per_unit_amt,
                     prem_per_unit_amt, indemnity_limit, lol_amt_limit)
VALUES ('CHN001', 'SPC05', '01', 'DLX', 2000, 400, 60, 52, 5000000),
       ('CHN001', 'SPC05', '01', 'STD', 1000, 200, 35, 52, 5000000),
       ('CHN001', 'SPC05', '03', 'DLX', 2000, 0, 40, 12, 1000000),
       ('CHN001', 'SPC05', '03', 'STD', 1000, 0, 25, 12, 1000000),
       ('CHN001', 'SPC05', '06', 'DLX', 100000, 0, 120, 0, 0),
       ('CHN001', 'SPC05', '06', 'STD', 50000, 0, 80, 0, 0);

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000287', '1', 'CHN001', NULL, 0, '000000', 0, 'SPC05', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000287', '1', 0, 0, '000000', 'NS', 'SPC05');
-- The sections are objects 1 to 3 of the location, of the product's sections 1, 3 and 6.
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000287', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000287', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai showroom', NULL, NULL, NULL, NULL),
       ('W900000287', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 2000, NULL, NULL, NULL),
       ('W900000287', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Contents', NULL, NULL, NULL, NULL),
       ('W900000287', '1', 1, 1, 2, 0, 1, 5108, 0, 'R', 'Weekly Loss of Income', 4800, NULL, NULL, NULL),
       ('W900000287', '1', 1, 2, 0, 0, 3, 0, 0, 'S', 'Rental Income', NULL, NULL, NULL, NULL),
       ('W900000287', '1', 1, 2, 1, 0, 3, 1, 0, 'R', 'Rent Receivable', NULL, NULL, NULL, NULL),
       ('W900000287', '1', 1, 3, 0, 0, 6, 0, 0, 'S', 'Personal Accident', NULL, NULL, NULL, NULL),
       ('W900000287', '1', 1, 3, 1, 0, 6, 1, 0, 'R', 'Insured Persons', NULL, NULL, NULL, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, city_nm, key_loc_fg, industry_cd)
VALUES ('W900000287', '1', 1, 1, '1266 Nanjing West Road', 'Shanghai', 'Y', '5990');
INSERT INTO tpcbupkgw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                       endorsement_no, loc_no, sect_no, pkg_no, pkg_type_cd, unit_cnt, src_sys_id, userid_cd)
VALUES ('W900000287', '1', '001', NULL, 0, '000000', 0, 1, 1, 1, 'STD', 2, 'CL', 'demo');
INSERT INTO tpcbusectw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                        endorsement_no, loc_no, sect_no, construction_cd, hazard_grade_cd, wkly_indemnity_pd,
                        rental_indemnity_pd, src_sys_id, userid_cd)
VALUES ('W900000287', '1', '001', NULL, 0, '000000', 0, 1, 1, 'C159', 'LO', 12, 0, 'CL', 'demo');
